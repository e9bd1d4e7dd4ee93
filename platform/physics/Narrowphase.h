#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

namespace ch {

/// A shape placed in the world.
struct ShapeInstance {
    const btCollisionShape* shape = nullptr;
    btTransform frame;
};

/// Receives contact points of `Narrowphase::contacts`.
class ContactSink {
  public:
    virtual ~ContactSink() = default;
    /// `normal` points from shape b towards shape a; `pointOnB` lies on b; `depth` is negative while the
    /// two penetrate; `triangle` is the mesh's triangle when one side is a mesh (else -1). Return false
    /// to stop.
    virtual bool add(const btVector3& normal, const btVector3& pointOnB, btScalar depth, int triangle) = 0;
};

/// Contact tests between two shapes without a dispatcher, so that they work for objects Bullet never
/// pairs itself (static colliders, triggers, query shapes). Convex against convex or a triangle mesh;
/// two meshes never touch.
class Narrowphase {
  public:
    /// Reports the contact points of `a` (convex, or a mesh) with `b`.
    static void contacts(const ShapeInstance& a, const ShapeInstance& b, ContactSink& sink);
    /// Whether the two touch or overlap.
    static bool overlaps(const ShapeInstance& a, const ShapeInstance& b);
};

}  // namespace ch
