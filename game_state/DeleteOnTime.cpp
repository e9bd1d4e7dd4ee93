/*
 * Counts down by frame time, then removes its object on the following frame.
 */
#include "game_state/DeleteOnTime.h"

#include "platform/core/World.h"

namespace ch {

void DeleteOnTime::onFrame() {
    if (deleteTime > 0.0f) {
        deleteTime -= world().deltaTime();
        return;
    }
    world().remove(object());
}

}  // namespace ch
