#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <btBulletDynamicsCommon.h>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Joint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsObjects.h"
#include "platform/physics/RigidBody.h"

namespace ch {

namespace {

// Broadphase groups: Bullet pairs dynamic bodies with everything solid, and nothing else. Static,
// kinematic and character objects never pair with each other, and triggers only serve our own
// queries, so a still city costs the broadphase nothing.
constexpr int kGroupDynamic = 1 << 0;
constexpr int kGroupSolid = 1 << 1;
constexpr int kGroupQuery = 1 << 2;

bool closeTo(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::fabs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

/// Applies the layer matrix, ignored pairs and "never with your own body" to Bullet's pairs.
class PairFilter : public btOverlapFilterCallback {
  public:
    explicit PairFilter(PhysicsWorld& w) : world_(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!world_.layersCollide(o0->getUserIndex2(), o1->getUserIndex2())) return false;
        RigidBody* b0 = PhysicsObjects::bodyOf(*o0);
        if (b0 && b0 == PhysicsObjects::bodyOf(*o1)) return false;
        return !allIgnored(*o0, *o1);
    }

  private:
    bool allIgnored(const btCollisionObject& o0, const btCollisionObject& o1) const;
    PhysicsWorld& world_;
};

/// Colliders standing behind a Bullet object.
std::vector<Collider*> collidersOf(const btCollisionObject& o) {
    if (o.getUserIndex() == PhysicsObjects::kColliderObject)
        return {static_cast<Collider*>(o.getUserPointer())};
    if (o.getUserIndex() == PhysicsObjects::kBodyObject)
        return PhysicsObjects::children(*static_cast<RigidBody*>(o.getUserPointer()));
    return {};
}

bool PairFilter::allIgnored(const btCollisionObject& o0, const btCollisionObject& o1) const {
    if (!world_.hasIgnoredPairs()) return false;
    std::vector<Collider*> a = collidersOf(o0), b = collidersOf(o1);
    if (a.empty() || b.empty()) return false;
    for (Collider* x : a)
        for (Collider* y : b)
            if (!world_.isIgnoring(*x, *y)) return false;
    return true;
}

/// Bullet's damping factor d with (1 - d)^dt = 1 / (1 + drag dt): our drag for the fixed step.
float bulletDamping(float drag) {
    if (!(drag > 0.0f)) return 0.0f;
    float dt = World::kFixedDeltaTime;
    float perStep = 1.0f / (1.0f + drag * dt);
    return Mathf::Clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

float volumeOf(const btCollisionShape& s) {
    btVector3 lo, hi;
    s.getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 d = hi - lo;
    switch (s.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            float r = static_cast<const btSphereShape&>(s).getRadius();
            return 4.18879f * r * r * r;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& c = static_cast<const btCapsuleShape&>(s);
            float r = c.getRadius();
            return 3.14159f * r * r * 2.0f * c.getHalfHeight() + 4.18879f * r * r * r;
        }
        default:
            return d.x() * d.y() * d.z();
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
    layerMatrix_.fill(0xffffffffu);
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          config_.get());
    dynamics_->setGravity(toBt(gravity_));
    // Only awake objects get their boxes refreshed each step; static ones are refreshed when moved.
    dynamics_->setForceUpdateAllAabbs(false);
    filter_ = std::make_unique<PairFilter>(*this);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    triggerTree_ = std::make_unique<btDbvt>();
    contacts_ = std::make_unique<ContactTracker>(*this);
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally take their objects out first; whatever is left goes before the world.
    for (int i = dynamics_->getNumConstraints() - 1; i >= 0; --i)
        dynamics_->removeConstraint(dynamics_->getConstraint(i));
    for (int i = dynamics_->getNumCollisionObjects() - 1; i >= 0; --i)
        dynamics_->removeCollisionObject(dynamics_->getCollisionObjectArray()[i]);
    contacts_.reset();
    triggerTree_.reset();
    dynamics_.reset();
    solver_.reset();
    broadphase_.reset();
    filter_.reset();
    dispatcher_.reset();
    config_.reset();
}

// ---------------------------------------------------------------------------------------------------
// Settings

void PhysicsWorld::setGravity(Vector3 g) {
    if (!g.isFinite()) return;
    gravity_ = g;
    dynamics_->setGravity(toBt(g));
}

void PhysicsWorld::setLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < kLayerCount) layerNames_[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& PhysicsWorld::layerName(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < kLayerCount ? layerNames_[static_cast<size_t>(layer)] : none;
}

int PhysicsWorld::nameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (layerNames_[static_cast<size_t>(i)] == name) return i;
    return -1;
}

LayerMask PhysicsWorld::getMask(std::initializer_list<std::string_view> names) const {
    LayerMask mask = LayerMask::nothing();
    for (std::string_view n : names)
        mask = mask | LayerMask::only(nameToLayer(n));
    return mask;
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    if (layersCollide(a, b) == collide) return;
    auto set = [&](int x, int y) {
        uint32_t& row = layerMatrix_[static_cast<size_t>(x)];
        row = collide ? (row | (1u << y)) : (row & ~(1u << y));
    };
    set(a, b);
    set(b, a);
    refreshAllPairs();
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return (layerMatrix_[static_cast<size_t>(a)] & (1u << b)) != 0;
}

void PhysicsWorld::ignoreCollision(const Collider& a, const Collider& b, bool ignore) {
    auto key = orderedPair(a.colliderId(), b.colliderId());
    bool changed = ignore ? ignoredPairs_.insert(key).second : ignoredPairs_.erase(key) > 0;
    if (!changed) return;
    if (ignore) {
        contacts_->forgetPair(a, b);
    } else {
        markMoved(const_cast<Collider&>(a));
        markMoved(const_cast<Collider&>(b));
    }
    refreshAllPairs();
}

bool PhysicsWorld::isIgnoring(const Collider& a, const Collider& b) const {
    if (ignoredPairs_.empty()) return false;
    return ignoredPairs_.count(orderedPair(a.colliderId(), b.colliderId())) > 0;
}

void PhysicsWorld::refreshAllPairs() {
    // Bullet consults the filter only when a pair forms: re-insert the objects that pair so that the
    // new rules hold for pairs that exist already.
    std::vector<btCollisionObject*> pairing;
    for (int i = 0; i < dynamics_->getNumCollisionObjects(); ++i) {
        btCollisionObject* o = dynamics_->getCollisionObjectArray()[i];
        if (o->getBroadphaseHandle()->m_collisionFilterGroup == kGroupDynamic) pairing.push_back(o);
    }
    for (btCollisionObject* o : pairing) {
        auto* proxy = o->getBroadphaseHandle();
        broadphase_->getOverlappingPairCache()->removeOverlappingPairsContainingProxy(proxy,
                                                                                      dispatcher_.get());
        reinsert(*o);
    }
}

void PhysicsWorld::reinsert(btCollisionObject& o) {
    int group = o.getBroadphaseHandle()->m_collisionFilterGroup;
    int mask = o.getBroadphaseHandle()->m_collisionFilterMask;
    if (auto* rb = btRigidBody::upcast(&o)) {
        btVector3 gravity = rb->getGravity();
        dynamics_->removeRigidBody(rb);
        dynamics_->addRigidBody(rb, group, mask);
        rb->setGravity(gravity);
    } else {
        dynamics_->removeCollisionObject(&o);
        dynamics_->addCollisionObject(&o, group, mask);
    }
}

// ---------------------------------------------------------------------------------------------------
// Bookkeeping of scene objects

PhysicsWorld::ObjectEntry& PhysicsWorld::entry(SceneObject& o) {
    auto [it, fresh] = objects_.try_emplace(&o);
    if (fresh) it->second.layer = o.layer();
    // The object's pose is read now; re-arm its move notification, which may be spent already.
    if (!it->second.dirty) {
        it->second.dirty = true;
        dirty_.push_back(&o);
    }
    return it->second;
}

void PhysicsWorld::releaseEntry(SceneObject& o) {
    auto it = objects_.find(&o);
    if (it != objects_.end() && it->second.colliders.empty() && !it->second.body) objects_.erase(it);
}

void PhysicsWorld::markChanged(SceneObject& o) {
    auto it = objects_.find(&o);
    if (it == objects_.end() || it->second.dirty) return;
    it->second.dirty = true;
    dirty_.push_back(&o);
}

void PhysicsWorld::syncTransforms() {
    // A pass may write transforms again (a dynamic body pulled back from its parent's motion); those
    // settle in the next pass.
    for (int pass = 0; pass < 4 && !dirty_.empty(); ++pass) {
        std::vector<SceneObject*> batch;
        batch.swap(dirty_);
        for (SceneObject* o : batch) {
            auto it = objects_.find(o);
            if (it == objects_.end() || !it->second.dirty) continue;
            it->second.dirty = false;
            syncObject(*o, it->second);
        }
    }
}

void PhysicsWorld::syncObject(SceneObject& o, ObjectEntry& e) {
    bool moved = o.transform().takeMoved();
    bool layerChanged = e.layer != o.layer();
    e.layer = o.layer();
    if (e.body) {
        if (layerChanged) relayerBody(*e.body);
        syncBody(*e.body);
    }
    std::vector<Collider*> colliders = e.colliders;
    for (Collider* c : colliders) {
        if (!c->runtime_->world) continue;
        if (layerChanged) relayerCollider(*c);
        RigidBody* want = findBodyFor(*c);
        if (want != c->runtime_->body) {
            detach(*c);
            attach(*c, want);
            markMoved(*c);
        } else if (moved || layerChanged) {
            refreshColliderPose(*c);
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Colliders

void PhysicsWorld::addCollider(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    if (shuttingDown_ || rt.world) return;
    rt.world = this;
    rt.serial = ++serialCounter_;
    rt.layer = c.object().layer();
    rt.character = dynamic_cast<CharacterBody*>(&c) != nullptr;
    rt.mesh = dynamic_cast<MeshCollider*>(&c) != nullptr;
    c.object().addPhysicsUser(+1);
    entry(c.object()).colliders.push_back(&c);
    ++colliderCount_;
    buildShape(c);
    attach(c, findBodyFor(c));
    markMoved(c);
}

void PhysicsWorld::removeCollider(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    if (!rt.world) return;
    contacts_->forget(c);
    detach(c);
    if (rt.moved)
        movedColliders_.erase(std::remove(movedColliders_.begin(), movedColliders_.end(), &c),
                              movedColliders_.end());
    auto it = objects_.find(&c.object());
    if (it != objects_.end()) {
        auto& list = it->second.colliders;
        list.erase(std::remove(list.begin(), list.end(), &c), list.end());
    }
    releaseEntry(c.object());
    c.object().addPhysicsUser(-1);
    --colliderCount_;
    c.runtime_.reset();
}

void PhysicsWorld::rebuildCollider(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    bool wasTrigger = rt.trigger;
    detach(c);
    buildShape(c);
    if (wasTrigger != rt.trigger) contacts_->forget(c);
    attach(c, findBodyFor(c));
    markMoved(c);
}

void PhysicsWorld::buildShape(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    rt.trigger = c.isTrigger() && !rt.character;
    rt.scale = c.transform().lossyScale();
    rt.shape = c.buildShape(rt.scale);
    c.worldFrame(rt.position, rt.rotation);
}

RigidBody* PhysicsWorld::findBodyFor(const Collider& c) const {
    if (c.runtime_->character) return nullptr;
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        const SceneObject& o = t->object();
        if (o.physicsUsers() == 0) continue;
        auto it = objects_.find(&o);
        if (it != objects_.end() && it->second.body) return it->second.body;
    }
    return nullptr;
}

void PhysicsWorld::attach(Collider& c, RigidBody* body) {
    ColliderRuntime& rt = *c.runtime_;
    rt.body = body;
    rt.childIndex = -1;
    if (!rt.shape) return;
    if (body && !rt.trigger && !rt.mesh) {
        BodyRuntime& br = *body->runtime_;
        rt.childIndex = br.compound->getNumChildShapes();
        br.compound->addChildShape(localFrameInBody(c, *body), rt.shape.get());
        br.children.push_back(&c);
        bodyShapeChanged(*body);
        return;
    }
    insertOwnObject(c);
    if (body) body->runtime_->followers.push_back(&c);
}

void PhysicsWorld::detach(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    RigidBody* body = rt.body;
    if (rt.childIndex >= 0 && body) {
        BodyRuntime& br = *body->runtime_;
        auto index = static_cast<size_t>(rt.childIndex);
        // Bullet moves the last child into the freed slot; our list follows.
        br.compound->removeChildShapeByIndex(rt.childIndex);
        br.children[index] = br.children.back();
        br.children.pop_back();
        if (index < br.children.size()) br.children[index]->runtime_->childIndex = static_cast<int>(index);
        contacts_->forgetCollisions(c);
        bodyShapeChanged(*body);
    } else {
        removeOwnObject(c);
        if (body) {
            auto& f = body->runtime_->followers;
            f.erase(std::remove(f.begin(), f.end(), &c), f.end());
        }
    }
    rt.body = nullptr;
    rt.childIndex = -1;
}

void PhysicsWorld::insertOwnObject(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(rt.shape.get());
    o->setWorldTransform(toBt(rt.position, rt.rotation));
    o->setUserPointer(&c);
    o->setUserIndex(PhysicsObjects::kColliderObject);
    o->setUserIndex2(rt.layer);
    int group = kGroupSolid, mask = kGroupDynamic;
    if (rt.character) {
        o->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_CHARACTER_OBJECT);
    } else if (rt.trigger) {
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        group = kGroupQuery;
        mask = 0;
    } else {
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }
    dynamics_->addCollisionObject(o.get(), group, mask);
    if (rt.trigger) {
        btVector3 lo, hi;
        rt.shape->getAabb(o->getWorldTransform(), lo, hi);
        rt.triggerLeaf = triggerTree_->insert(btDbvtVolume::FromMM(lo, hi), &c);
    }
    // Own objects rest in Bullet until moved (we refresh their boxes ourselves). An active character
    // would keep every body near it awake; it wakes the bodies it bumps into itself.
    o->forceActivationState(ISLAND_SLEEPING);
    rt.object = std::move(o);
}

void PhysicsWorld::removeOwnObject(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    if (!rt.object) return;
    if (rt.triggerLeaf) {
        triggerTree_->remove(rt.triggerLeaf);
        rt.triggerLeaf = nullptr;
    }
    contacts_->forgetCollisions(c);
    dynamics_->removeCollisionObject(rt.object.get());
    rt.object.reset();
}

void PhysicsWorld::relayerCollider(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    rt.layer = c.object().layer();
    if (rt.object) {
        rt.object->setUserIndex2(rt.layer);
        reinsert(*rt.object);
    }
    markMoved(c);
}

void PhysicsWorld::refreshColliderPose(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    if (!sameExactly(c.transform().lossyScale(), rt.scale)) {
        rebuildCollider(c);
        return;
    }
    Vector3 p;
    Quaternion q;
    c.worldFrame(p, q);
    if (sameExactly(p, rt.position) && sameExactly(q, rt.rotation)) return;
    rt.position = p;
    rt.rotation = q;
    if (rt.childIndex >= 0 && rt.body) {
        BodyRuntime& br = *rt.body->runtime_;
        btTransform local = localFrameInBody(c, *rt.body);
        if (!closeTo(local, br.compound->getChildTransform(rt.childIndex))) {
            br.compound->updateChildTransform(rt.childIndex, local, true);
            useBestShape(*rt.body, false);
            dynamics_->updateSingleAabb(br.body.get());
        }
    } else if (rt.object) {
        rt.object->setWorldTransform(toBt(p, q));
        dynamics_->updateSingleAabb(rt.object.get());
        placeTriggerLeaf(c);
    }
    markMoved(c);
}

btTransform PhysicsWorld::localFrameInBody(const Collider& c, const RigidBody& body) const {
    const ColliderRuntime& rt = *c.runtime_;
    const Transform& bt = body.transform();
    return toBt(bt.position(), bt.rotation()).inverse() * toBt(rt.position, rt.rotation);
}

void PhysicsWorld::placeTriggerLeaf(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    if (!rt.triggerLeaf) return;
    btVector3 lo, hi;
    rt.shape->getAabb(rt.object->getWorldTransform(), lo, hi);
    btDbvtVolume volume = btDbvtVolume::FromMM(lo, hi);
    triggerTree_->update(rt.triggerLeaf, volume);
}

void PhysicsWorld::triggersInBox(const btVector3& lo, const btVector3& hi,
                                 std::vector<Collider*>& out) const {
    struct Collect : btDbvt::ICollide {
        std::vector<Collider*>& out;
        explicit Collect(std::vector<Collider*>& o) : out(o) {}
        void Process(const btDbvtNode* leaf) override { out.push_back(static_cast<Collider*>(leaf->data)); }
    } collect(out);
    triggerTree_->collideTV(triggerTree_->m_root, btDbvtVolume::FromMM(lo, hi), collect);
}

void PhysicsWorld::markMoved(Collider& c) {
    ColliderRuntime& rt = *c.runtime_;
    if (rt.moved || !rt.world) return;
    rt.moved = true;
    movedColliders_.push_back(&c);
}

// ---------------------------------------------------------------------------------------------------
// Rigid bodies

void PhysicsWorld::addBody(RigidBody& b) {
    BodyRuntime& br = *b.runtime_;
    if (shuttingDown_ || br.world) return;
    ObjectEntry& e = entry(b.object());
    if (e.body) return;  // one body per object
    br.world = this;
    e.body = &b;
    b.object().addPhysicsUser(+1);
    br.compound = std::make_unique<btCompoundShape>(true, 0);
    btRigidBody::btRigidBodyConstructionInfo info(b.mass_, nullptr, br.compound.get());
    br.body = std::make_unique<btRigidBody>(info);
    btRigidBody& rb = *br.body;
    rb.setUserPointer(&b);
    rb.setUserIndex(PhysicsObjects::kBodyObject);
    rb.setUserIndex2(b.object().layer());
    rb.setSleepingThresholds(0.1f, 0.1f);
    const Transform& t = b.transform();
    rb.setCenterOfMassTransform(toBt(t.position(), t.rotation()));
    br.localPosition = t.localPosition();
    br.localRotation = t.localRotation();
    bodies_.push_back(&b);
    claimColliders(b);
    insertBody(b);
    if (!b.isKinematic_) {
        rb.setLinearVelocity(toBt(b.velocity_));
        rb.setAngularVelocity(toBt(b.angularVelocity_));
    }
}

void PhysicsWorld::removeBody(RigidBody& b) {
    BodyRuntime& br = *b.runtime_;
    if (!br.world) return;
    dropJointsOf(b);
    b.velocity_ = fromBt(br.body->getLinearVelocity());
    b.angularVelocity_ = fromBt(br.body->getAngularVelocity());
    auto it = objects_.find(&b.object());
    if (it != objects_.end()) it->second.body = nullptr;
    if (shuttingDown_) {
        // Everything goes: the colliders only need to let go of the body.
        std::vector<Collider*> all = br.children;
        all.insert(all.end(), br.followers.begin(), br.followers.end());
        for (Collider* c : all)
            detach(*c);
    } else {
        releaseColliders(b);
    }
    dynamics_->removeRigidBody(br.body.get());
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &b), bodies_.end());
    releaseEntry(b.object());
    b.object().addPhysicsUser(-1);
    b.runtime_.reset();
}

void PhysicsWorld::claimColliders(RigidBody& b) {
    std::vector<Transform*> stack{&b.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        auto it = objects_.find(&t->object());
        if (it != objects_.end()) {
            if (it->second.body && it->second.body != &b) continue;  // that subtree has its own body
            std::vector<Collider*> colliders = it->second.colliders;
            for (Collider* c : colliders)
                if (!c->runtime_->character && c->runtime_->body != &b) {
                    detach(*c);
                    attach(*c, &b);
                    markMoved(*c);
                }
        }
        for (Transform* child : t->children())
            stack.push_back(child);
    }
}

void PhysicsWorld::releaseColliders(RigidBody& b) {
    BodyRuntime& br = *b.runtime_;
    std::vector<Collider*> all = br.children;
    all.insert(all.end(), br.followers.begin(), br.followers.end());
    for (Collider* c : all) {
        contacts_->forgetCollisions(*c);
        detach(*c);
    }
    for (Collider* c : all) {
        attach(*c, findBodyFor(*c));
        markMoved(*c);
    }
}

void PhysicsWorld::insertBody(RigidBody& b) {
    BodyRuntime& br = *b.runtime_;
    btRigidBody& rb = *br.body;
    bool kinematic = b.isKinematic_;
    int flags = rb.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    rb.setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    updateMass(b);
    applyDamping(b);
    applyFreeze(b);
    rb.setUserIndex2(b.object().layer());
    if (kinematic) {
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        dynamics_->addRigidBody(&rb, kGroupSolid, kGroupDynamic);
        rb.forceActivationState(ACTIVE_TAG);
    } else {
        dynamics_->addRigidBody(&rb, kGroupDynamic, kGroupDynamic | kGroupSolid);
        rb.forceActivationState(ACTIVE_TAG);
    }
    // Adding a body gives it the world's gravity; set ours afterwards.
    applyGravity(b);
}

void PhysicsWorld::rebuildBody(RigidBody& b) {
    BodyRuntime& br = *b.runtime_;
    if (!br.world) return;
    btRigidBody& rb = *br.body;
    dynamics_->removeRigidBody(&rb);
    // A change of kind starts from rest at the current pose, with no velocity left over from the
    // kinematic motion.
    rb.setCenterOfMassTransform(rb.getWorldTransform());
    bool wasKinematic = rb.isKinematicObject();
    insertBody(b);
    if (wasKinematic != b.isKinematic_) {
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::relayerBody(RigidBody& b) {
    BodyRuntime& br = *b.runtime_;
    br.body->setUserIndex2(b.object().layer());
    reinsert(*br.body);
}

void PhysicsWorld::updateMass(RigidBody& b) {
    BodyRuntime& br = *b.runtime_;
    btRigidBody& rb = *br.body;
    if (b.isKinematic_) {
        rb.setMassProps(0.0f, btVector3(0, 0, 0));
        rb.updateInertiaTensor();
        return;
    }
    float mass = b.mass_;
    // Solid colliders share the mass by volume; each adds its own inertia and its offset's.
    float total = 0.0f;
    int n = br.compound->getNumChildShapes();
    for (int i = 0; i < n; ++i)
        total += volumeOf(*br.compound->getChildShape(i));
    btVector3 inertia(0, 0, 0);
    if (n == 0 || !(total > 0.0f)) {
        inertia = btVector3(1, 1, 1) * (mass / 6.0f);
    } else {
        for (int i = 0; i < n; ++i) {
            const btCollisionShape& s = *br.compound->getChildShape(i);
            float m = mass * volumeOf(s) / total;
            btVector3 own;
            s.calculateLocalInertia(m, own);
            btVector3 d = br.compound->getChildTransform(i).getOrigin();
            inertia += own + btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                                       d.x() * d.x() + d.y() * d.y()) *
                                 m;
        }
    }
    rb.setMassProps(mass, inertia);
    rb.updateInertiaTensor();
}

void PhysicsWorld::applyDamping(RigidBody& b) {
    b.runtime_->body->setDamping(bulletDamping(b.drag_), bulletDamping(b.angularDrag_));
}

void PhysicsWorld::applyGravity(RigidBody& b) {
    btRigidBody& rb = *b.runtime_->body;
    rb.setFlags(b.useGravity_ ? rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                              : rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(b.useGravity_ && !b.isKinematic_ ? toBt(gravity_) : btVector3(0, 0, 0));
    rb.activate(true);
}

void PhysicsWorld::applyFreeze(RigidBody& b) {
    btRigidBody& rb = *b.runtime_->body;
    uint32_t f = b.constraints_;
    auto axis = [&](uint32_t bit) { return (f & bit) ? 0.0f : 1.0f; };
    rb.setLinearFactor(btVector3(axis(RigidBody::FreezePositionX), axis(RigidBody::FreezePositionY),
                                 axis(RigidBody::FreezePositionZ)));
    rb.setAngularFactor(btVector3(axis(RigidBody::FreezeRotationX), axis(RigidBody::FreezeRotationY),
                                  axis(RigidBody::FreezeRotationZ)));
}

void PhysicsWorld::bodyShapeChanged(RigidBody& b) {
    BodyRuntime& br = *b.runtime_;
    br.compound->recalculateLocalAabb();
    updateMass(b);
    useBestShape(b, true);
}

void PhysicsWorld::useBestShape(RigidBody& b, bool changed) {
    // A body made of one collider at its origin (a ragdoll bone, a crate) simulates on that shape
    // directly: Bullet's compound costs a good part of a step. The compound stays the record.
    BodyRuntime& br = *b.runtime_;
    btCollisionShape* best = br.compound.get();
    if (br.compound->getNumChildShapes() == 1 &&
        closeTo(br.compound->getChildTransform(0), btTransform::getIdentity()))
        best = br.compound->getChildShape(0);
    if (best != br.body->getCollisionShape()) {
        br.body->setCollisionShape(best);
        changed = true;
    }
    if (changed && br.body->getBroadphaseHandle()) {
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(br.body->getBroadphaseHandle(),
                                                                    dispatcher_.get());
        dynamics_->updateSingleAabb(br.body.get());
    }
}

void PhysicsWorld::syncBody(RigidBody& b) {
    BodyRuntime& br = *b.runtime_;
    btRigidBody& rb = *br.body;
    Transform& t = b.transform();
    btTransform pose = toBt(t.position(), t.rotation());
    bool ownWrite = !sameExactly(t.localPosition(), br.localPosition) ||
                    !sameExactly(t.localRotation(), br.localRotation);
    if (b.isKinematic_) {
        // Bullet turns the change since the last step into the body's velocity.
        if (!closeTo(pose, rb.getWorldTransform())) {
            // Awake, it wakes what it reaches; it falls asleep again once it has stood still a while.
            br.kinematicMoved = true;
            rb.activate(true);
        }
        rb.setWorldTransform(pose);
        dynamics_->updateSingleAabb(&rb);
    } else if (ownWrite) {
        rb.setCenterOfMassTransform(pose);
        rb.activate(true);
        dynamics_->updateSingleAabb(&rb);
    } else if (!closeTo(pose, rb.getWorldTransform())) {
        // A dynamic body ignores its parent's motion: put the object back where the body is.
        const btTransform& w = rb.getWorldTransform();
        t.setPositionAndRotation(fromBt(w.getOrigin()), fromBt(w.getRotation()));
    }
    br.localPosition = t.localPosition();
    br.localRotation = t.localRotation();
}

// ---------------------------------------------------------------------------------------------------
// Joints

void PhysicsWorld::addJoint(Joint& j) {
    if (shuttingDown_ || j.runtime_->world) return;
    j.runtime_->world = this;
    joints_.push_back(&j);
}

void PhysicsWorld::removeJoint(Joint& j) {
    JointRuntime& jr = *j.runtime_;
    if (!jr.world) return;
    if (jr.constraint) dynamics_->removeConstraint(jr.constraint.get());
    joints_.erase(std::remove(joints_.begin(), joints_.end(), &j), joints_.end());
    j.runtime_.reset();
}

void PhysicsWorld::dropJointsOf(RigidBody& b) {
    for (Joint* j : joints_) {
        JointRuntime& jr = *j->runtime_;
        if (jr.constraint && (jr.body == &b || jr.connected == &b)) {
            dynamics_->removeConstraint(jr.constraint.get());
            jr.constraint.reset();
            jr.body = jr.connected = nullptr;
        }
    }
}

void PhysicsWorld::buildJoints() {
    for (Joint* j : joints_) {
        JointRuntime& jr = *j->runtime_;
        RigidBody* connected = j->connectedBody.get();
        if (jr.constraint && jr.connected == connected) continue;
        if (jr.constraint) {
            dynamics_->removeConstraint(jr.constraint.get());
            jr.constraint.reset();
        }
        auto* own = j->object().getComponent<RigidBody>();
        if (!own || !own->runtime_->world || (connected && (!connected->runtime_->world || connected == own)))
            continue;
        btRigidBody& a = *own->runtime_->body;
        btRigidBody& other = connected ? *connected->runtime_->body : btTypedConstraint::getFixedBody();
        const btTransform& fa = a.getWorldTransform();
        btTransform fb = connected ? other.getWorldTransform() : btTransform::getIdentity();
        btVector3 pivotA = toBt(Vector3::Scale(j->anchor, j->transform().lossyScale()));
        btVector3 pivotB = fb.inverse() * (fa * pivotA);
        btQuaternion toB = fb.getRotation().inverse() * fa.getRotation();
        jr.constraint = j->build(a, other, pivotA, pivotB, toB);
        if (!jr.constraint) continue;
        jr.body = own;
        jr.connected = connected;
        dynamics_->addConstraint(jr.constraint.get(), !j->enableCollision);
        a.activate(true);
        if (connected) other.activate(true);
    }
}

// ---------------------------------------------------------------------------------------------------
// Steps

void PhysicsWorld::simulate(float dt) {
    if (!(dt > 0.0f)) return;
    syncTransforms();
    buildJoints();
    for (RigidBody* b : bodies_)
        b->applyPendingForces();
    if (!needsStep()) {
        settleKinematics();
        return;
    }
    dynamics_->stepSimulation(dt, 0, dt);
    for (RigidBody* b : bodies_)
        b->runtime_->kinematicMoved = false;
    writeBackBodies();
}

bool PhysicsWorld::needsStep() {
    // Nothing awake and nothing moving: Bullet's step would only walk every object of the city.
    bool sleepers = false;
    for (RigidBody* b : bodies_) {
        BodyRuntime& br = *b->runtime_;
        if (b->isKinematic_) {
            if (br.kinematicMoved) return true;
        } else if (br.body->isActive()) {
            return true;
        } else {
            sleepers = true;
        }
    }
    return sleepers && wakeTouchedSleepers();
}

bool PhysicsWorld::wakeTouchedSleepers() {
    // What moved since the last step wakes the sleeping bodies it reaches, as Bullet's own contacts
    // would inside a step.
    bool woke = false;
    const btVector3 margin(0.05f, 0.05f, 0.05f);
    for (RigidBody* b : bodies_) {
        btRigidBody& rb = *b->runtime_->body;
        if (b->isKinematic_ || rb.isActive() || !rb.getBroadphaseHandle()) continue;
        btVector3 lo = rb.getBroadphaseHandle()->m_aabbMin - margin;
        btVector3 hi = rb.getBroadphaseHandle()->m_aabbMax + margin;
        for (Collider* c : movedColliders_) {
            ColliderRuntime& rt = *c->runtime_;
            if (!rt.shape || rt.trigger) continue;
            btVector3 clo, chi;
            PhysicsObjects::aabb(*c, clo, chi);
            if (rt.body == b || PhysicsObjects::boxesOverlap(lo, hi, clo, chi)) {
                rb.activate(true);
                woke = true;
                break;
            }
        }
    }
    return woke;
}

void PhysicsWorld::settleKinematics() {
    // A kinematic body that did not move in a skipped step stands still.
    for (RigidBody* b : bodies_) {
        if (!b->isKinematic_) continue;
        btRigidBody& rb = *b->runtime_->body;
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        rb.setInterpolationWorldTransform(rb.getWorldTransform());
    }
}

void PhysicsWorld::writeBackBodies() {
    for (RigidBody* b : bodies_) {
        BodyRuntime& br = *b->runtime_;
        btRigidBody& rb = *br.body;
        if (b->isKinematic_ || !rb.isActive()) continue;
        const btTransform& w = rb.getWorldTransform();
        Vector3 p = fromBt(w.getOrigin());
        Quaternion q = fromBt(w.getRotation());
        if (!p.isFinite() || !q.isFinite()) {
            // Never let a broken simulation reach a pose: stop the body where its object stands.
            rb.setCenterOfMassTransform(toBt(b->transform().position(), b->transform().rotation()));
            rb.setLinearVelocity(btVector3(0, 0, 0));
            rb.setAngularVelocity(btVector3(0, 0, 0));
            continue;
        }
        Transform& t = b->transform();
        t.setPositionAndRotation(p, q);
        br.localPosition = t.localPosition();
        br.localRotation = t.localRotation();
        dynamics_->updateSingleAabb(&rb);
    }
}

void PhysicsWorld::dispatchContacts() {
    syncTransforms();
    std::vector<Collider*> active = movedColliders_;
    for (RigidBody* b : bodies_) {
        BodyRuntime& br = *b->runtime_;
        if (b->isKinematic_ || !br.body->isActive()) continue;
        active.insert(active.end(), br.children.begin(), br.children.end());
        active.insert(active.end(), br.followers.begin(), br.followers.end());
    }
    contacts_->update(active);
    for (Collider* c : movedColliders_)
        c->runtime_->moved = false;
    movedColliders_.clear();
    contacts_->dispatch();
}

size_t PhysicsWorld::triggerPairCount() const {
    return contacts_->triggerPairCount();
}

size_t PhysicsWorld::collisionPairCount() const {
    return contacts_->collisionPairCount();
}

}  // namespace ch
