/*
 * Leads from the hit collider to its object, transform and rigid body; each accessor gives null
 * when the reference is empty.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace ch {

SceneObject* RaycastHit::object() const {
    return collider ? &collider->object() : nullptr;
}

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

RigidBody* RaycastHit::rigidBody() const {
    return collider ? collider->attachedRigidBody() : nullptr;
}

}  // namespace ch
