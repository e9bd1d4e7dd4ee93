#include "game_state/StaminaDisplay.h"

#include "game_state/HudActions.h"
#include "hero/PlayerStatus.h"

namespace ch {

// Polled each frame: stamina 50 gives 0.5, and without a status the slider is left alone.
void StaminaDisplay::onFrame() {
    if (PlayerStatus* s = playerStatusScript.get()) HudActions::setSlider(object(), s->stamina / 100.0f);
}

}  // namespace ch
