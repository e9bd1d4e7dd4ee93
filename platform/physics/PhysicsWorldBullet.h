#pragma once

// The Bullet side of a physics world. Only platform/physics/ includes this header (and the benchmark
// that measures our layer against plain Bullet), so Bullet stays inside the layer.

#include <memory>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsWorld.h"

namespace ch {

struct PhysicsWorld::Bullet {
    // Broadphase groups: Bullet pairs dynamic bodies with everything solid, and nothing else. Static,
    // kinematic and character objects never pair with each other, and triggers only serve our own
    // queries, so a still city costs the broadphase nothing.
    static constexpr int kGroupDynamic = 1 << 0;
    static constexpr int kGroupSolid = 1 << 1;
    static constexpr int kGroupQuery = 1 << 2;

    std::unique_ptr<btCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::unique_ptr<btDbvt> triggerTree;  // triggers only: what a moving solid collider may enter

    /// Takes an object out of the world and back in, keeping its groups (and a body's gravity), so
    /// that Bullet asks the pair filter again.
    void reinsert(btCollisionObject& o);
    /// Triggers whose boxes overlap lo..hi (world).
    void triggersInBox(const btVector3& lo, const btVector3& hi, std::vector<Collider*>& out) const;
};

/// Two poses within what a round trip through a transform's matrix changes (0.1 mm, 1e-6 of a
/// quaternion component): a pose the simulation wrote back reads back as itself.
inline bool withinRoundTrip(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() >= 1e-8f) return false;
    btQuaternion qa = a.getRotation(), qb = b.getRotation();
    if (qa.dot(qb) < 0) qb = -qb;
    btQuaternion d = qa - qb;
    return std::fabs(d.x()) < 1e-6f && std::fabs(d.y()) < 1e-6f && std::fabs(d.z()) < 1e-6f &&
           std::fabs(d.w()) < 1e-6f;
}

/// Two poses within a rounding error of each other.
inline bool closeTo(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::fabs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

}  // namespace ch
