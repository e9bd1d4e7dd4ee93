#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsRuntime.h"

class btBroadphaseInterface;

namespace ch {

class Collider;
class RigidBody;

/// The two ids smaller first: the key of a pair of colliders.
inline std::pair<uint64_t, uint64_t> orderedPair(uint64_t a, uint64_t b) {
    return a < b ? std::pair(a, b) : std::pair(b, a);
}

/// Engine-internal access to the Bullet side of colliders and bodies, shared by the world, the contact
/// tracker, the probes and the character mover.
class PhysicsObjects {
  public:
    /// What a Bullet object stands for (its user index).
    enum Kind { kNone = 0, kColliderObject = 1, kBodyObject = 2 };

    /// The collider behind a Bullet object; `child` picks the child of a body's compound.
    static Collider* colliderOf(const btCollisionObject& object, int child);
    static RigidBody* bodyOf(const btCollisionObject& object);
    /// The solid colliders of a body's compound, in compound order.
    static const std::vector<Collider*>& children(const RigidBody& body);
    /// The rigid body a collider moves with (null if static or a character).
    static RigidBody* owner(const Collider& c);
    static bool belongsToDynamicBody(const Collider& c);
    /// Wakes the sleeping dynamic body the collider belongs to, if any.
    static void wakeOwner(const Collider& c);
    static int layer(const Collider& c);
    static bool isTrigger(const Collider& c);
    static bool isCharacter(const Collider& c);
    static const btCollisionShape* shape(const Collider& c);
    /// The Bullet object a collider is part of: its own, or its body's.
    static const btCollisionObject* bulletObject(const Collider& c);
    static btTransform frame(const Collider& c);
    /// The exact normal of the face of a box collider nearest to `normal`; any other collider's
    /// `normal` unchanged. Ray tests against rotated boxes report normals with noise of up to about
    /// 2e-4 in components that should be 0.
    static Vector3 boxFaceNormal(const Collider& c, Vector3 normal);
    static void aabb(const Collider& c, btVector3& lo, btVector3& hi);
    /// Whether the triangle of a mesh collider faces against `direction` (world). Non-meshes: true.
    static bool facesAgainst(const Collider& c, int triangle, Vector3 direction);
    /// Whether `point` lies on the front side of a mesh collider's triangle. Non-meshes: true.
    static bool inFrontOf(const Collider& c, int triangle, Vector3 point, Vector3 pointOnTriangle);
    /// Velocity of the collider's side of a contact before the step (metres per second).
    static Vector3 velocity(const Collider& c);
    /// Whether the collider is registered now with the given registration serial.
    static bool alive(const Collider& c, uint64_t serial);
    static uint64_t serial(const Collider& c);
    static uint64_t id(const Collider& c);
    static uint64_t& activeStamp(const Collider& c);
    /// Colliders whose boxes overlap the world box lo..hi (children of compounds tested one by one).
    static bool boxesOverlap(const btVector3& alo, const btVector3& ahi, const btVector3& blo,
                             const btVector3& bhi);
    static void collidersInBox(btBroadphaseInterface& broadphase, const btVector3& lo, const btVector3& hi,
                               std::vector<Collider*>& out);
};

}  // namespace ch
