#include "platform/physics/RayCollector.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsObjects.h"

namespace ch {

RayCollector::RayCollector(const ProbeFilter& filter, bool all, const btVector3& direction)
    : filter_(filter), all_(all), direction_(direction) {
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
}

bool RayCollector::needsCollision(btBroadphaseProxy* proxy) const {
    return filter_.acceptsObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar RayCollector::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    const btCollisionObject& o = *r.m_collisionObject;
    const auto* info = r.m_localShapeInfo;
    bool body = o.getUserIndex() == PhysicsObjects::kBodyObject;
    Collider* c = PhysicsObjects::colliderOf(o, body && info ? info->m_triangleIndex : 0);
    if (!c || !filter_.accepts(*c)) return m_closestHitFraction;
    if (!body && info && !PhysicsObjects::facesAgainst(*c, info->m_triangleIndex, fromBt(direction_)))
        return m_closestHitFraction;
    btVector3 n =
        normalInWorldSpace ? r.m_hitNormalLocal : o.getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.length2() > 0.0f) n.normalize();
    Hit hit{c, r.m_hitFraction, n};
    if (all_) {
        for (Hit& h : hits_)
            if (h.collider == c) {
                if (hit.fraction < h.fraction) h = hit;
                return m_closestHitFraction;
            }
        hits_.push_back(hit);
        return m_closestHitFraction;
    }
    if (!nearest_.collider || hit.fraction < nearest_.fraction) {
        nearest_ = hit;
        m_closestHitFraction = hit.fraction;
        m_collisionObject = &o;
    }
    return m_closestHitFraction;
}

}  // namespace ch
