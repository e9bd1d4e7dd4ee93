/*
 * Decides which colliders a query may report, either by layer mask for a probe or by the world's
 * layer and ignore rules for a moving character. Broadphase callbacks ask `acceptsObject` with
 * only the Bullet object at hand; `hitCollider` runs later, once a hit names a child or triangle.
 * A rigid body's compound passes the first test unchecked, so the second has to filter its
 * children.
 */
#include "platform/physics/ProbeFilter.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/PhysicsObjects.h"
#include "platform/physics/PhysicsWorld.h"

namespace ch {

ProbeFilter ProbeFilter::probe(LayerMask mask, bool skipTriggers) {
    ProbeFilter f;
    f.mask_ = mask;
    f.skipTriggers_ = skipTriggers;
    return f;
}

// Keeps pointers to both arguments, so they must outlive the filter.
ProbeFilter ProbeFilter::character(const CharacterBody& body, const PhysicsWorld& world) {
    ProbeFilter f;
    f.mover_ = &body;
    f.world_ = &world;
    f.skipTriggers_ = true;
    return f;
}

bool ProbeFilter::accepts(const Collider& c) const {
    if (skipTriggers_ && PhysicsObjects::isTrigger(c)) return false;
    if (!mover_) return mask_.contains(PhysicsObjects::layer(c));
    if (!world_->layersCollide(PhysicsObjects::layer(*mover_), PhysicsObjects::layer(c))) return false;
    if (c.transform().isChildOf(mover_->transform())) return false;
    return !world_->isIgnoring(*mover_, c);
}

bool ProbeFilter::acceptsObject(const btCollisionObject& o) const {
    if (o.getUserIndex() == PhysicsObjects::kBodyObject) return true;
    if (o.getUserIndex() != PhysicsObjects::kColliderObject) return false;
    // The user pointer is read as a Collider only after the user index has ruled out other kinds
    // of object.
    if (mover_) return accepts(*static_cast<const Collider*>(o.getUserPointer()));
    // Probes decide on what the Bullet object carries (layer, trigger flag), without touching the
    // collider: this runs for every box a ray passes.
    if (skipTriggers_ && (o.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
    return mask_.contains(o.getUserIndex2());
}

Collider* ProbeFilter::hitCollider(const btCollisionObject& o, const btCollisionWorld::LocalShapeInfo* info,
                                   const btVector3& direction, Collider* only) const {
    // A compound reports its child in the triangle index; a mesh its triangle.
    bool body = o.getUserIndex() == PhysicsObjects::kBodyObject;
    // Without shape info a body falls back to child 0. A given `only` skips both this lookup and
    // the filter below.
    Collider* c = only ? only : PhysicsObjects::colliderOf(o, body && info ? info->m_triangleIndex : 0);
    if (!c || (!only && !accepts(*c))) return nullptr;
    // For a body the index is a child number, not a triangle, so the facing test is left out
    // unless `only` is given.
    if ((!body || only) && info &&
        !PhysicsObjects::facesAgainst(*c, info->m_triangleIndex, fromBt(direction)))
        return nullptr;
    return c;
}

btVector3 ProbeFilter::worldNormal(const btCollisionObject& o, const btVector3& normal, bool inWorldSpace) {
    btVector3 n = inWorldSpace ? normal : o.getWorldTransform().getBasis() * normal;
    // A zero normal stays zero, since normalizing it would divide by zero.
    if (n.length2() > 0.0f) n.normalize();
    return n;
}

}  // namespace ch
