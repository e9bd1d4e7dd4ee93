#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "platform/physics/LayerMask.h"

namespace ch {

class CharacterBody;
class Collider;
class PhysicsWorld;

/// Which colliders a probe or a character sweep may report.
class ProbeFilter {
  public:
    /// A probe: colliders on the mask's layers, triggers unless skipped.
    static ProbeFilter probe(LayerMask mask, bool skipTriggers);
    /// A character move: solid colliders whose layer collides with the body's, outside the body's own
    /// object and its descendants, not ignoring the body.
    static ProbeFilter character(const CharacterBody& body, const PhysicsWorld& world);

    bool accepts(const Collider& c) const;
    /// Broadphase test; a rigid body's compound passes, its children are tested one by one.
    bool acceptsObject(const btCollisionObject& o) const;
    /// The collider a Bullet result stands for, or null when it is filtered out or is the back of a
    /// mesh triangle seen along `direction`. `only` names the collider of a sweep against one.
    Collider* hitCollider(const btCollisionObject& o, const btCollisionWorld::LocalShapeInfo* info,
                          const btVector3& direction, Collider* only = nullptr) const;
    /// A result's unit normal in world space.
    static btVector3 worldNormal(const btCollisionObject& o, const btVector3& normal, bool inWorldSpace);

  private:
    LayerMask mask_;
    bool skipTriggers_ = false;
    const CharacterBody* mover_ = nullptr;
    const PhysicsWorld* world_ = nullptr;
};

}  // namespace ch
