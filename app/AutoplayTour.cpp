/*
 * Shared stick and jump helpers for the tours, each writing only the current frame's input, so a
 * tour calls them again every frame until its step is over.
 */
#include "app/AutoplayTour.h"

#include "contract/InputNames.h"
#include "contract/ObjectNames.h"
#include "platform/core/World.h"

namespace ch {

void setStickToward(InputFrame& frame, Vector3 direction, float frameYaw) {
    direction.y = 0.0f;
    // Turning by minus the view's yaw takes the camera's heading out: a direction straight along
    // the view becomes pure Vertical.
    const Vector3 local = Quaternion::Euler(0.0f, -frameYaw, 0.0f) * direction.normalized();
    frame.setAxis(InputAxes::Horizontal, local.x);
    frame.setAxis(InputAxes::Vertical, local.z);
}

bool walkToward(InputFrame& frame, World& world, const SceneObject& hero, Vector3 target, float reach) {
    Vector3 to = target - hero.transform().position();
    to.y = 0.0f;
    if (to.magnitude() < reach) return true;
    setStickToward(frame, to, cameraYaw(world));
    return false;
}

float cameraYaw(World& world) {
    SceneObject* cam = world.find(ObjectNames::HeroCamera);
    return cam ? cam->transform().eulerAngles().y : 0.0f;
}

void setClimbStick(InputFrame& frame, float horizontal, float vertical) {
    frame.setAxis(InputAxes::Horizontal, horizontal);
    frame.setAxis(InputAxes::Vertical, vertical);
}

bool jumpOffAfter(InputFrame& frame, float time, float after) {
    // Stays true on later calls and taps again, so the caller should change step on the first
    // true.
    if (time <= after) return false;
    frame.tap(InputButtons::Jump);
    return true;
}

bool landed(bool grounded, float time) {
    return grounded && time > 0.3f;
}

}  // namespace ch
