#include "platform/physics/SweepCollector.h"

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsObjects.h"

namespace ch {

namespace {
// Fractions this small mean the shape touched at its start.
constexpr btScalar kStartFraction = 1e-6f;
// A touch whose normal does not oppose the motion by at least this much does not hold it back.
constexpr btScalar kOpposing = -1e-4f;
}  // namespace

SweepCollector::SweepCollector(const ProbeFilter& filter, bool all, const btVector3& direction,
                               StartOverlap start)
    : filter_(filter), all_(all), direction_(direction), start_(start) {}

bool SweepCollector::needsCollision(btBroadphaseProxy* proxy) const {
    return filter_.acceptsObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar SweepCollector::addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) {
    const btCollisionObject& o = *r.m_hitCollisionObject;
    const auto* info = r.m_localShapeInfo;
    bool body = o.getUserIndex() == PhysicsObjects::kBodyObject;
    Collider* c = only_ ? only_ : PhysicsObjects::colliderOf(o, body && info ? info->m_triangleIndex : 0);
    if (!c || (!only_ && !filter_.accepts(*c))) return m_closestHitFraction;
    if ((!body || only_) && info &&
        !PhysicsObjects::facesAgainst(*c, info->m_triangleIndex, fromBt(direction_)))
        return m_closestHitFraction;
    btVector3 n =
        normalInWorldSpace ? r.m_hitNormalLocal : o.getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.length2() > 0.0f) n.normalize();
    if (start_ == StartOverlap::Drop && r.m_hitFraction <= kStartFraction) return m_closestHitFraction;
    if (start_ == StartOverlap::KeepIfOpposing && n.dot(direction_) > kOpposing) return m_closestHitFraction;
    Hit hit{c, r.m_hitFraction, n, r.m_hitPointLocal};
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
    }
    return m_closestHitFraction;
}

}  // namespace ch
