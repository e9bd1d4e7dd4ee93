/*
 * Snaps this pivot every frame to one of three marker objects; only the position is copied, and an
 * empty marker leaves the pivot where it was.
 */
#include "hero/ClimbPivot.h"

#include "hero/StickInput.h"
#include "platform/core/World.h"
#include "player_controller/PlayerController.h"

namespace ch {

void ClimbPivot::onFrame() {
    const SceneObject* hero = playerController.get();
    const auto* controller = hero ? hero->getComponent<PlayerController>() : nullptr;
    const bool climbing = controller && controller->currentlyClimbingWall;
    // A missing hero or controller counts as not climbing, so Climb_Initial is used.
    const Ref<SceneObject>& place =
        !climbing ? Climb_Initial : (stickPushed(world().input()) ? Climb_Wall_Run : Climb_Wall);
    if (const SceneObject* to = place.get()) transform().setPosition(to->transform().position());
}

}  // namespace ch
