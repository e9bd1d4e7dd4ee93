#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace ch {

class Collider;
class RigidBody;
class SceneObject;
class Transform;

/// One point of a contact between two solid colliders.
struct ContactPoint {
    Vector3 point;         ///< World point (metres), midway between the two surfaces.
    Vector3 normal;        ///< Unit normal pointing from the other collider towards the receiver's.
    float separation = 0;  ///< Metres; negative while the two penetrate.
};

/// A contact between a collider of the receiver and another solid collider, as delivered to the
/// receiver's collision callbacks. At least one of the two belongs to a dynamic rigid body.
struct Collision {
    Ref<Collider> collider;      ///< The other collider.
    Ref<Collider> thisCollider;  ///< The receiver's collider in this contact.
    Ref<RigidBody> rigidBody;    ///< The rigid body the other collider moves with, if any.
    /// Every contact point of the pair in this step (empty in a leave).
    std::vector<ContactPoint> contacts;
    /// Velocity of the other side minus the receiver's side before the step (metres per second).
    Vector3 relativeVelocity;

    /// The other collider's object (null once it is gone).
    SceneObject* object() const;
    Transform* transform() const;
    size_t contactCount() const { return contacts.size(); }
};

}  // namespace ch
