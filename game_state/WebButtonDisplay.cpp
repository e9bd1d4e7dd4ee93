/*
 * Shows one of two button looks from `webShootEnabled` each frame; without the power script both
 * keep their state.
 */
#include "game_state/WebButtonDisplay.h"

#include "game_state/MenuActions.h"
#include "hero/SuperPowerMechanics.h"

namespace ch {

void WebButtonDisplay::onFrame() {
    const SuperPowerMechanics* powers = superPowerScript.get();
    if (!powers) return;
    MenuActions::setActive(webShootButtonEnabled, powers->webShootEnabled);
    MenuActions::setActive(webShootButtonDisabled, !powers->webShootEnabled);
}

}  // namespace ch
