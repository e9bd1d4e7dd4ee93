#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace ch {

class Collider;
class RigidBody;
class SceneObject;
class Transform;

/// What a probe found. Every probe clears the record first, so after a miss point and normal are zero
/// and the collider is empty. Holds a `Ref`, so a record may be kept in a field across frames.
struct RaycastHit {
    Vector3 point;       ///< World point of contact (metres).
    Vector3 normal;      ///< World surface normal at the point, unit length.
    float distance = 0;  ///< Metres along the probe from its start to the hit.
    Ref<Collider> collider;
    bool isTrigger = false;  ///< The collider hit is a trigger.

    /// The collider's object, or null when the record is empty or the collider is gone.
    SceneObject* object() const;
    Transform* transform() const;
    /// The rigid body the collider moves with, if any.
    RigidBody* rigidBody() const;
    void clear() { *this = RaycastHit{}; }
};

}  // namespace ch
