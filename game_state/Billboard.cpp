#include "game_state/Billboard.h"

#include "contract/ObjectNames.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace ch {

void Billboard::onLateFrame() {
    if (!playerCamera) playerCamera = world().find(ObjectNames::HeroCamera);
    const SceneObject* cam = playerCamera.get();
    if (!cam) return;
    const Vector3 at = cam->transform().position();
    // Standing on the camera there is no direction to face.
    if ((at - transform().position()).sqrMagnitude() > 1e-8f) transform().lookAt(at);
}

}  // namespace ch
