#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace ch {

/// The world's ray test as Bullet runs it (its broadphase walk, its callback), with the narrow phase
/// of spheres, boxes and capsules that are Bullet objects of their own in closed form: the exact
/// entry point and normal instead of Bullet's iterative cast. A ray that starts inside such a shape
/// hits nothing, as with Bullet; meshes, compounds and the rest go to Bullet's own test.
void rayTest(btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& callback);

}  // namespace ch
