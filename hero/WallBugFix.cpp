/*
 * Picks the slope limit each frame from the climbing flag and a countdown.
 */
#include "hero/WallBugFix.h"

#include "platform/core/World.h"
#include "player_controller/PlayerController.h"

namespace ch {

void WallBugFix::onFrame() {
    auto* controller = object().getComponent<PlayerController>();
    if (!controller) return;
    const bool climbing = controller->currentlyClimbingWall;
    // Refilled on each climbing frame, so the 0.3 s run out only after letting go.
    if (climbing) letGoTime = kLetGoTime;
    if (climbing || letGoTime > 0.0f) {
        controller->slopeLimit = kClimbSlopeLimit;
        letGoTime -= world().deltaTime();
    } else {
        controller->slopeLimit = kSlopeLimit;
    }
}

}  // namespace ch
