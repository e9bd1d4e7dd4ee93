/*
 * Copies the hero's health into the bar each frame: 75 sets the slider to 0.75.
 */
#include "game_state/HealthDisplay.h"

#include "game_state/HudActions.h"
#include "hero/PlayerStatus.h"

namespace ch {

void HealthDisplay::onFrame() {
    if (PlayerStatus* s = playerStatusScript.get()) HudActions::setSlider(object(), s->health / 100.0f);
}

}  // namespace ch
