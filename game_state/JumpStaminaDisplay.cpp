/*
 * Feeds the gauge each frame without scaling; an empty reference leaves the slider unchanged.
 */
#include "game_state/JumpStaminaDisplay.h"

#include "game_state/HudActions.h"
#include "hero/JumpHeightIncrease.h"

namespace ch {

void JumpStaminaDisplay::onFrame() {
    if (JumpHeightIncrease* j = jumpHeightScript.get())
        HudActions::setSlider(object(), j->currentJumpHeight_Smooth);
}

}  // namespace ch
