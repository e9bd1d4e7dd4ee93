/*
 * Links Bullet's collision objects to the colliders and bodies behind them, and answers questions
 * about a collider from its runtime record. A Bullet object's user index tells whether its user
 * pointer is a collider or a rigid body, so the index is checked before the pointer is cast. A
 * body can carry several colliders as children, while other colliders have a Bullet object of
 * their own. The accessors dereference the runtime record without a check, so it must exist.
 */
#include "platform/physics/PhysicsObjects.h"

#include <cmath>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/DbvtQuery.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"

namespace ch {

// `child` picks among a body's colliders. An index out of range still resolves if the body has
// exactly one: -1 gives that collider, but with three children it gives null because the choice
// would be ambiguous.
Collider* PhysicsObjects::colliderOf(const btCollisionObject& object, int child) {
    if (object.getUserIndex() == kColliderObject) return static_cast<Collider*>(object.getUserPointer());
    if (object.getUserIndex() != kBodyObject) return nullptr;
    const auto& children = static_cast<RigidBody*>(object.getUserPointer())->runtime_->children;
    if (child >= 0 && static_cast<size_t>(child) < children.size())
        return children[static_cast<size_t>(child)];
    return children.size() == 1 ? children.front() : nullptr;
}

// Null also for a collider that has no owning body.
RigidBody* PhysicsObjects::bodyOf(const btCollisionObject& object) {
    if (object.getUserIndex() == kBodyObject) return static_cast<RigidBody*>(object.getUserPointer());
    if (object.getUserIndex() == kColliderObject)
        return owner(*static_cast<Collider*>(object.getUserPointer()));
    return nullptr;
}

// Returns the body's own list, not a copy, so it changes with the body and must not outlive its
// runtime record.
const std::vector<Collider*>& PhysicsObjects::children(const RigidBody& body) {
    return body.runtime_->children;
}

RigidBody* PhysicsObjects::owner(const Collider& c) {
    return c.runtime_->body;
}

// False for a collider without a body as well as for one on a kinematic body.
bool PhysicsObjects::belongsToDynamicBody(const Collider& c) {
    const RigidBody* b = c.runtime_->body;
    return b && !b->isKinematic_;
}

// Does nothing unless a dynamic owner already has its Bullet body. Passing true forces the
// activation.
void PhysicsObjects::wakeOwner(const Collider& c) {
    RigidBody* b = c.runtime_->body;
    if (b && !b->isKinematic_ && b->runtime_->body) b->runtime_->body->activate(true);
}

int PhysicsObjects::layer(const Collider& c) {
    return c.runtime_->layer;
}

bool PhysicsObjects::isTrigger(const Collider& c) {
    return c.runtime_->trigger;
}

bool PhysicsObjects::isCharacter(const Collider& c) {
    return c.runtime_->character;
}

const btCollisionShape* PhysicsObjects::shape(const Collider& c) {
    return c.runtime_->shape.get();
}

// The collider's own object takes precedence; otherwise its body's object stands for it. Null if
// neither exists.
const btCollisionObject* PhysicsObjects::bulletObject(const Collider& c) {
    if (c.runtime_->object) return c.runtime_->object.get();
    return c.runtime_->body ? c.runtime_->body->runtime_->body.get() : nullptr;
}

// Holds position and rotation only; the runtime's scale is not part of it.
btTransform PhysicsObjects::frame(const Collider& c) {
    return toBt(c.runtime_->position, c.runtime_->rotation);
}

void PhysicsObjects::aabb(const Collider& c, btVector3& lo, btVector3& hi) {
    c.runtime_->shape->getAabb(frame(c), lo, hi);
}

namespace {
// The cast is valid only for mesh colliders, so callers check `rt.mesh` first. A missing mesh
// gives a zero normal, whose dot product is 0, so both callers then answer false.
Vector3 worldFaceNormal(const Collider& c, const ColliderRuntime& rt, int triangle) {
    const auto* mesh = static_cast<const MeshCollider&>(c).mesh().get();
    if (!mesh) return {};
    Vector3 n = mesh->faceNormal(triangle);
    // Normals transform with the inverse scale.
    Vector3 s = rt.scale;
    // With scale (2,1,1), the normal (0.707, 0.707, 0) becomes (0.354, 0.707, 0), then (0.447,
    // 0.894, 0) once normalized. Multiplying by the scale would tilt it the wrong way.
    Vector3 scaled(Mathf::SafeDiv(n.x, s.x), Mathf::SafeDiv(n.y, s.y), Mathf::SafeDiv(n.z, s.z));
    return (rt.rotation * scaled).normalized();
}
}  // namespace

// Snaps a box's normal to the nearest face by its largest component in the box's frame: local
// (0.1, -0.98, 0.05) becomes (0, -1, 0). Equal components keep the lower axis. Other colliders get
// their normal back unchanged.
Vector3 PhysicsObjects::boxFaceNormal(const Collider& c, Vector3 normal) {
    if (!dynamic_cast<const BoxCollider*>(&c)) return normal;
    const Quaternion rotation = c.runtime_->rotation;
    const Vector3 local = Quaternion::Inverse(rotation) * normal;
    int axis = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(local[i]) > std::fabs(local[axis])) axis = i;
    // The largest component is zero only for a zero normal, which points to no face.
    if (local[axis] == 0.0f) return normal;
    Vector3 face;
    face[axis] = local[axis] > 0.0f ? 1.0f : -1.0f;
    // A box's faces stay axis-aligned in its own frame whatever its scale.
    return cleanNormal(rotation * face);
}

// True without a mesh. The strict comparison makes a triangle seen exactly edge-on count as not
// facing.
bool PhysicsObjects::facesAgainst(const Collider& c, int triangle, Vector3 direction) {
    const ColliderRuntime& rt = *c.runtime_;
    if (!rt.mesh) return true;
    return Vector3::Dot(worldFaceNormal(c, rt, triangle), direction) < 0.0f;
}

// A point lying in the triangle's plane is not in front of it.
bool PhysicsObjects::inFrontOf(const Collider& c, int triangle, Vector3 point, Vector3 pointOnTriangle) {
    const ColliderRuntime& rt = *c.runtime_;
    if (!rt.mesh) return true;
    return Vector3::Dot(worldFaceNormal(c, rt, triangle), point - pointOnTriangle) > 0.0f;
}

// The character flag is tested first because it justifies the cast. Kinematic bodies report
// Bullet's current velocity, dynamic ones the stored `preStepVelocity`; without a Bullet body the
// result is zero.
Vector3 PhysicsObjects::velocity(const Collider& c) {
    if (c.runtime_->character) return static_cast<const CharacterBody&>(c).velocity();
    const RigidBody* b = c.runtime_->body;
    if (!b || !b->runtime_->body) return {};
    if (b->isKinematic_) return fromBt(b->runtime_->body->getLinearVelocity());
    return b->runtime_->preStepVelocity;
}

// The serial must match too, so a collider that is in a world under a different serial does not
// pass for the remembered one. It reads `c`, so the collider object itself must still exist.
bool PhysicsObjects::alive(const Collider& c, uint64_t serial) {
    return c.runtime_->world != nullptr && c.runtime_->serial == serial;
}

uint64_t PhysicsObjects::serial(const Collider& c) {
    return c.runtime_->serial;
}

uint64_t PhysicsObjects::id(const Collider& c) {
    return c.id_;
}

// Hands out a writable reference even for a const collider, so callers can update the stamp in
// place.
uint64_t& PhysicsObjects::activeStamp(const Collider& c) {
    return const_cast<Collider&>(c).runtime_->activeStamp;
}

// Bounds are inclusive: ranges 0 to 1 and 1 to 2 count as overlapping.
bool PhysicsObjects::boxesOverlap(const btVector3& alo, const btVector3& ahi, const btVector3& blo,
                                  const btVector3& bhi) {
    return alo.x() <= bhi.x() && ahi.x() >= blo.x() && alo.y() <= bhi.y() && ahi.y() >= blo.y() &&
           alo.z() <= bhi.z() && ahi.z() >= blo.z();
}

// Appends to `out` without clearing or sorting it. The matches are by bounding box only.
void PhysicsObjects::collidersInBox(btBroadphaseInterface& broadphase, const btVector3& lo,
                                    const btVector3& hi, std::vector<Collider*>& out) {
    // The world's broadphase is always a btDbvtBroadphase: its two trees (moving, then fixed
    // proxies) are walked as its own `aabbTest` would, without the allocation of Bullet's walk.
    const auto& dbvt = static_cast<const btDbvtBroadphase&>(broadphase);
    auto visit = [&](const btDbvtNode* leaf) {
        const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() == kColliderObject) {
            out.push_back(static_cast<Collider*>(o->getUserPointer()));
        } else if (o->getUserIndex() == kBodyObject) {
            // The body's leaf covers all its children together, so each child's box is tested
            // again. A query in the gap between two distant children then finds neither.
            for (Collider* c : children(*static_cast<RigidBody*>(o->getUserPointer()))) {
                btVector3 clo, chi;
                aabb(*c, clo, chi);
                if (boxesOverlap(lo, hi, clo, chi)) out.push_back(c);
            }
        }
    };
    leavesInBox(dbvt.m_sets[0], lo, hi, visit);
    leavesInBox(dbvt.m_sets[1], lo, hi, visit);
}

}  // namespace ch
