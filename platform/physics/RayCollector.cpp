/*
 * Filters each object and hit that Bullet's ray test offers, and shortens the ray when the
 * keeper's `offer` returns true.
 */
#include "platform/physics/RayCollector.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsObjects.h"

namespace ch {

// The filter is held by reference and must outlive the collector.
RayCollector::RayCollector(const ProbeFilter& filter, bool all, const btVector3& direction)
    : filter_(filter), direction_(direction), kept_(all) {
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
}

bool RayCollector::needsCollision(btBroadphaseProxy* proxy) const {
    return filter_.acceptsObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar RayCollector::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    const btCollisionObject& o = *r.m_collisionObject;
    Collider* c = filter_.hitCollider(o, r.m_localShapeInfo, direction_);
    // The unchanged fraction keeps the ray at its length, so a rejected collider cannot hide one
    // behind it.
    if (!c) return m_closestHitFraction;
    if (kept_.offer(
            Hit{c, r.m_hitFraction, ProbeFilter::worldNormal(o, r.m_hitNormalLocal, normalInWorldSpace)})) {
        // After a hit at 0.4, `rayTest` passes over primitives at 0.4 or farther.
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = &o;
    }
    return m_closestHitFraction;
}

}  // namespace ch
