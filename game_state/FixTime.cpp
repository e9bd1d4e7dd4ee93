/*
 * Writes a time scale of 1 every frame until its countdown reaches zero, then leaves time alone.
 */
#include "game_state/FixTime.h"

#include "platform/core/World.h"

namespace ch {

void FixTime::onFrame() {
    if (fixingTime <= 0.0f) return;
    world().setTimeScale(1.0f);
    fixingTime -= world().deltaTime();
}

}  // namespace ch
