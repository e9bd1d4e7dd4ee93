/*
 * Resolves a hit's object and transform through its collider reference, giving null when that
 * reference is empty.
 */
#include "platform/physics/CharacterHit.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace ch {

SceneObject* CharacterHit::object() const {
    return collider ? &collider->object() : nullptr;
}

Transform* CharacterHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

}  // namespace ch
