/*
 * Both hooks go through takeTarget, which copies position and rotation outright with no smoothing;
 * an empty target leaves the last pose in place.
 */
#include "hero/CameraFollow.h"

#include "hero/StickInput.h"
#include "platform/core/World.h"

namespace ch {

void CameraFollow::onStart() {
    takeTarget();
}

void CameraFollow::onLateFrame() {
    if (stickPushed(world().input())) takeTarget();
}

void CameraFollow::takeTarget() {
    if (const SceneObject* target = Target.get())
        transform().setPositionAndRotation(target->transform().position(), target->transform().rotation());
}

}  // namespace ch
