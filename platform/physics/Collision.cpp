/*
 * Looks up the other collider's object and transform, with null when the collider reference is
 * empty.
 */
#include "platform/physics/Collision.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace ch {

SceneObject* Collision::object() const {
    return collider ? &collider->object() : nullptr;
}

Transform* Collision::transform() const {
    return collider ? &collider->transform() : nullptr;
}

}  // namespace ch
