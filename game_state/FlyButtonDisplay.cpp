/*
 * Polls the game state and the hero's flight flag each frame and switches the fly controls to
 * match.
 */
#include "game_state/FlyButtonDisplay.h"

#include "game_state/GameManager.h"
#include "game_state/MenuActions.h"
#include "hero/SuperPowerMechanics.h"

namespace ch {

void FlyButtonDisplay::onFrame() {
    GameManager* gm = MenuActions::gameManager(world(), gameManagerSave);
    // The early return touches nothing, so a button already shown stays as it was.
    if (!gm || gm->Super_Power_5_Owned != 1 || gm->Super_Power_5_Disabled == 1) return;
    MenuActions::setActive(flyButton, true);
    const SuperPowerMechanics* powers = superPowerScript.get();
    // A missing power script counts as not flying, which keeps the action buttons available.
    const bool flying = powers && powers->flightToggled;
    MenuActions::setActive(flyIcon, !flying);
    MenuActions::setActive(unFlyIcon, flying);
    MenuActions::setActive(actionButtons, !flying);
}

}  // namespace ch
