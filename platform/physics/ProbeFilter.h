#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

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

  private:
    LayerMask mask_;
    bool skipTriggers_ = false;
    const CharacterBody* mover_ = nullptr;
    const PhysicsWorld* world_ = nullptr;
};

}  // namespace ch
