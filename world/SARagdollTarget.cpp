/*
 * Holds a kinematic pelvis at a reference object's rotation each frame, while aimAt turns a
 * separate container object.
 */
#include "world/SARagdollTarget.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"

namespace ch {

void SARagdollTarget::aimAt(Vector3 point) {
    if (SceneObject* contain = initialPelvisContain.get(); contain && point.isFinite())
        contain->transform().lookAt(point);
}

void SARagdollTarget::onFrame() {
    SceneObject* p = pelvis.get();
    const SceneObject* rest = initialPelvisRot.get();
    const RigidBody* body = p ? p->getComponent<RigidBody>() : nullptr;
    // A body that is not kinematic is moved by physics, so its rotation is left alone.
    if (body && rest && body->isKinematic()) p->transform().setRotation(rest->transform().rotation());
}

}  // namespace ch
