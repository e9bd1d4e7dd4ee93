#include "app/AutoplayTour.h"

#include "contract/InputNames.h"
#include "contract/ObjectNames.h"
#include "platform/core/World.h"

namespace ch {

void setStickToward(InputFrame& frame, Vector3 direction, float frameYaw) {
    direction.y = 0.0f;
    const Vector3 local = Quaternion::Euler(0.0f, -frameYaw, 0.0f) * direction.normalized();
    frame.setAxis(InputAxes::Horizontal, local.x);
    frame.setAxis(InputAxes::Vertical, local.z);
}

float cameraYaw(World& world) {
    SceneObject* cam = world.find(ObjectNames::HeroCamera);
    return cam ? cam->transform().eulerAngles().y : 0.0f;
}

}  // namespace ch
