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
    : filter_(filter), direction_(direction), start_(start), kept_(all) {}

bool SweepCollector::needsCollision(btBroadphaseProxy* proxy) const {
    return filter_.acceptsObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar SweepCollector::addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) {
    const btCollisionObject& o = *r.m_hitCollisionObject;
    Collider* c = filter_.hitCollider(o, r.m_localShapeInfo, direction_, only_);
    if (!c) return m_closestHitFraction;
    btVector3 n = ProbeFilter::worldNormal(o, r.m_hitNormalLocal, normalInWorldSpace);
    if (start_ == StartOverlap::Drop && r.m_hitFraction <= kStartFraction) return m_closestHitFraction;
    if (start_ == StartOverlap::KeepIfOpposing && n.dot(direction_) > kOpposing) return m_closestHitFraction;
    if (kept_.offer(Hit{c, r.m_hitFraction, n, r.m_hitPointLocal})) m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
}

}  // namespace ch
