/*
 * Restores normal time once, then discards the object that carried this one-shot step.
 */
#include "game_state/FixTimeScale.h"

#include "platform/core/World.h"

namespace ch {

void FixTimeScale::onStart() {
    world().setTimeScale(1.0f);
    world().remove(object());
}

}  // namespace ch
