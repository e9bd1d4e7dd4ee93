/*
 * While the hero climbs, turns Y_Direction toward the stick and rolls this pivot by the opposite
 * of its yaw. The roll is set before the turn, so it uses the yaw as it stood before this frame's
 * step.
 */
#include "hero/DirectionPivot.h"

#include "contract/InputNames.h"
#include "hero/StickInput.h"
#include "platform/core/World.h"
#include "platform/math/Quaternion.h"
#include "player_controller/PlayerController.h"

namespace ch {

void DirectionPivot::onFrame() {
    const TouchInput& input = world().input();
    movDir = {input.getAxis(InputAxes::Horizontal), 0.0f, input.getAxis(InputAxes::Vertical)};
    const SceneObject* hero = playerController.get();
    const auto* controller = hero ? hero->getComponent<PlayerController>() : nullptr;
    if (!controller || !controller->currentlyClimbingWall) {
        // Revert_Pivot is cleared during a climb, so the rotation is reset once afterwards, while
        // the delay is rearmed on every frame off the wall.
        if (!Revert_Pivot) {
            transform().setLocalRotation(Quaternion::identity());
            Revert_Pivot = true;
        }
        Climb_Time = kClimbDelay;
        return;
    }
    const float dt = world().deltaTime();
    SceneObject* yDirection = Y_Direction.get();
    Climb_Time -= dt;
    // A yaw of 30 degrees gives a local roll of -30.
    if (Climb_Time <= 0.0f && yDirection)
        transform().setLocalRotation(Quaternion::Euler(0.0f, 0.0f, -yDirection->transform().eulerAngles().y));
    // A centred stick has no direction to turn to (and a zero look rotation would keep identity).
    if (yDirection && stickPushed(input)) {
        Transform& y = yDirection->transform();
        // At 60 frames per second the factor is about 0.17, so each frame closes a sixth of the
        // remaining angle.
        y.setRotation(Quaternion::Slerp(y.rotation(), Quaternion::LookRotation(movDir), kTurnRate * dt));
    }
    Revert_Pivot = false;
}

}  // namespace ch
