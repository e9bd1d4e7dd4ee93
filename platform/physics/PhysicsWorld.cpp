/*
 * Builds and tears down the Bullet world, keeps the rules for which objects may pair, and ties
 * scene objects to their colliders and bodies. PairFilter asks these rules when a pair forms, so a
 * change of rules ends in refreshAllPairs. A scene object with physics components carries a slot
 * number into entries_. Changes to the object queue that slot in dirty_, and syncTransforms
 * empties the queue through syncObject, which settles the body's pose first and then the colliders
 * that move with it.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsObjects.h"
#include "platform/physics/PhysicsRuntime.h"
#include "platform/physics/PhysicsWorldBullet.h"
#include "platform/physics/RigidBody.h"

// The physics world: its Bullet objects, settings and the bookkeeping of scene objects. Colliders,
// rigid bodies and joints, and the step with its contacts, have files of their own.

namespace ch {

namespace {

/// Applies the layer matrix, ignored pairs and "never with your own body" to Bullet's pairs.
class PairFilter : public btOverlapFilterCallback {
  public:
    explicit PairFilter(PhysicsWorld& w) : world_(w) {}
    // Cheap tests come first and the walk over single colliders last. For a rigid body the second
    // user index is the layer of its own object, so its compound children pair on that layer.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!world_.layersCollide(o0->getUserIndex2(), o1->getUserIndex2())) return false;
        RigidBody* b0 = PhysicsObjects::bodyOf(*o0);
        // Without the null test, two objects that belong to no body would compare equal and never
        // pair.
        if (b0 && b0 == PhysicsObjects::bodyOf(*o1)) return false;
        return !allIgnored(*o0, *o1);
    }

  private:
    bool allIgnored(const btCollisionObject& o0, const btCollisionObject& o1) const;
    PhysicsWorld& world_;
};

/// Colliders standing behind a Bullet object.
std::vector<Collider*> collidersOf(const btCollisionObject& o) {
    // The user index tells which type the user pointer has, so it must be checked before the cast.
    if (o.getUserIndex() == PhysicsObjects::kColliderObject)
        return {static_cast<Collider*>(o.getUserPointer())};
    if (o.getUserIndex() == PhysicsObjects::kBodyObject)
        return PhysicsObjects::children(*static_cast<RigidBody*>(o.getUserPointer()));
    return {};
}

// Bullet pairs whole objects, so a pair is dropped only when each combination of colliders is
// ignored. Bodies with 2 and 3 colliders need all 6 pairs in the ignore set; with 5 of them the
// objects still pair.
bool PairFilter::allIgnored(const btCollisionObject& o0, const btCollisionObject& o1) const {
    if (!world_.hasIgnoredPairs()) return false;
    std::vector<Collider*> a = collidersOf(o0), b = collidersOf(o1);
    // With an empty side the loops below would find nothing to object to and report the pair as
    // ignored.
    if (a.empty() || b.empty()) return false;
    for (Collider* x : a)
        for (Collider* y : b)
            if (!world_.isIgnoring(*x, *y)) return false;
    return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
    // With all bits set, every layer starts out colliding with every layer, itself included.
    layerMatrix_.fill(0xffffffffu);
    bullet_ = std::make_unique<Bullet>();
    bullet_->config = std::make_unique<btDefaultCollisionConfiguration>();
    bullet_->dispatcher = std::make_unique<btCollisionDispatcher>(bullet_->config.get());
    bullet_->broadphase = std::make_unique<btDbvtBroadphase>();
    bullet_->solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    // The dynamics world keeps plain pointers to these four parts and does not own them, so they
    // must outlive it.
    bullet_->dynamics = std::make_unique<btDiscreteDynamicsWorld>(
        bullet_->dispatcher.get(), bullet_->broadphase.get(), bullet_->solver.get(), bullet_->config.get());
    bullet_->dynamics->setGravity(toBt(gravity_));
    // Only awake objects get their boxes refreshed each step; static ones are refreshed when moved.
    bullet_->dynamics->setForceUpdateAllAabbs(false);
    bullet_->filter = std::make_unique<PairFilter>(*this);
    bullet_->broadphase->getOverlappingPairCache()->setOverlapFilterCallback(bullet_->filter.get());
    bullet_->triggerTree = std::make_unique<btDbvt>();
    contacts_ = std::make_unique<ContactTracker>(*this);
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally take their objects out first; whatever is left goes before the world.
    for (int i = bullet_->dynamics->getNumConstraints() - 1; i >= 0; --i)
        bullet_->dynamics->removeConstraint(bullet_->dynamics->getConstraint(i));
    // Constraints went first because they refer to bodies. Both loops run backwards since each
    // removal shrinks the list they index.
    for (int i = bullet_->dynamics->getNumCollisionObjects() - 1; i >= 0; --i)
        bullet_->dynamics->removeCollisionObject(bullet_->dynamics->getCollisionObjectArray()[i]);
    // From here the order matters: the dynamics world goes before the solver, broadphase and
    // dispatcher it points to, and the filter goes after the broadphase whose pair cache calls it.
    contacts_.reset();
    bullet_->triggerTree.reset();
    bullet_->dynamics.reset();
    bullet_->solver.reset();
    bullet_->broadphase.reset();
    bullet_->filter.reset();
    bullet_->dispatcher.reset();
    bullet_->config.reset();
}

// ---------------------------------------------------------------------------------------------------
// Settings

void PhysicsWorld::setGravity(Vector3 g) {
    // A vector with an infinite or NaN part is dropped whole and the old gravity stays.
    if (!g.isFinite()) return;
    gravity_ = g;
    // Bullet skips bodies flagged BT_DISABLE_WORLD_GRAVITY, the flag applyGravity sets for bodies
    // that do not use gravity.
    bullet_->dynamics->setGravity(toBt(g));
}

void PhysicsWorld::setLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < kLayerCount) layerNames_[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& PhysicsWorld::layerName(int layer) const {
    // A static string, so that the reference returned for a layer out of range stays valid.
    static const std::string none;
    return layer >= 0 && layer < kLayerCount ? layerNames_[static_cast<size_t>(layer)] : none;
}

int PhysicsWorld::nameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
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
    // Leaves early when nothing changes, because the refresh below re-inserts every dynamic
    // object.
    if (layersCollide(a, b) == collide) return;
    // The matrix is kept symmetric so that the order of the arguments never matters: turning off 3
    // and 5 clears bit 5 of row 3 and bit 3 of row 5.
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
    // The ids are sorted, so (a, b) and (b, a) share one entry.
    auto key = orderedPair(a.colliderId(), b.colliderId());
    bool changed = ignore ? ignoredPairs_.insert(key).second : ignoredPairs_.erase(key) > 0;
    if (!changed) return;
    if (ignore) {
        contacts_->forgetPair(a, b);
    } else {
        // Marked as moved so that the next contact step tests both again, even if they have not
        // stirred since they were ignored.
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
    // Collected before anything is re-inserted, since reinsert takes objects out of this array and
    // adds them again.
    for (int i = 0; i < bullet_->dynamics->getNumCollisionObjects(); ++i) {
        btCollisionObject* o = bullet_->dynamics->getCollisionObjectArray()[i];
        // Kinematic bodies sit in kGroupSolid and accept only kGroupDynamic (see insertBody), so
        // their pairs are covered by re-inserting the dynamic side.
        if (o->getBroadphaseHandle()->m_collisionFilterGroup == Bullet::kGroupDynamic) pairing.push_back(o);
    }
    for (btCollisionObject* o : pairing) {
        auto* proxy = o->getBroadphaseHandle();
        bullet_->broadphase->getOverlappingPairCache()->removeOverlappingPairsContainingProxy(
            proxy, bullet_->dispatcher.get());
        bullet_->reinsert(*o);
    }
}

void PhysicsWorld::Bullet::reinsert(btCollisionObject& o) {
    // Read before the removal, which destroys the proxy that holds them.
    int group = o.getBroadphaseHandle()->m_collisionFilterGroup;
    int mask = o.getBroadphaseHandle()->m_collisionFilterMask;
    if (auto* rb = btRigidBody::upcast(&o)) {
        // Adding a body can overwrite its gravity with the world's, so the body's own value is
        // carried across.
        btVector3 gravity = rb->getGravity();
        dynamics->removeRigidBody(rb);
        dynamics->addRigidBody(rb, group, mask);
        rb->setGravity(gravity);
    } else {
        dynamics->removeCollisionObject(&o);
        dynamics->addCollisionObject(&o, group, mask);
    }
}

// ---------------------------------------------------------------------------------------------------
// Bookkeeping of scene objects

PhysicsWorld::ObjectEntry& PhysicsWorld::entry(SceneObject& o) {
    ObjectEntry* e = findEntry(o);
    if (!e) {
        int slot;
        // Takes a freed slot before growing the deque.
        if (!freeEntries_.empty()) {
            slot = freeEntries_.back();
            freeEntries_.pop_back();
        } else {
            slot = static_cast<int>(entries_.size());
            entries_.emplace_back();
        }
        e = &entries_[static_cast<size_t>(slot)];
        e->object = &o;
        e->layer = o.layer();
        o.physicsSlot_ = slot;
    }
    // The object's pose is read now; re-arm its move notification, which may be spent already.
    if (!e->dirty) {
        e->dirty = true;
        dirty_.push_back(o.physicsSlot_);
    }
    return *e;
}

PhysicsWorld::ObjectEntry* PhysicsWorld::findEntry(const SceneObject& o) {
    int slot = o.physicsSlot_;
    if (slot < 0 || static_cast<size_t>(slot) >= entries_.size()) return nullptr;
    ObjectEntry& e = entries_[static_cast<size_t>(slot)];
    // The slot number alone is not proof: the entry must also point back to this very object.
    return e.object == &o ? &e : nullptr;
}

const PhysicsWorld::ObjectEntry* PhysicsWorld::findEntry(const SceneObject& o) const {
    return const_cast<PhysicsWorld*>(this)->findEntry(o);
}

void PhysicsWorld::releaseEntry(SceneObject& o) {
    ObjectEntry* e = findEntry(o);
    // The entry stays while a collider or a body still uses it, so callers may ask for its release
    // after each removal.
    if (!e || !e->colliders.empty() || e->body) return;
    e->object = nullptr;
    e->dirty = false;
    e->layer = 0;
    freeEntries_.push_back(o.physicsSlot_);
    o.physicsSlot_ = -1;
}

void PhysicsWorld::markChanged(SceneObject& o) {
    ObjectEntry* e = findEntry(o);
    if (!e || e->dirty) return;
    e->dirty = true;
    dirty_.push_back(o.physicsSlot_);
}

void PhysicsWorld::syncTransforms() {
    // A pass may write transforms again (a dynamic body pulled back from its parent's motion); those
    // settle in the next pass.
    if (syncing_) return;
    syncing_ = true;
    // At most four passes, so writes that keep causing new writes cannot loop forever; what
    // remains queued waits for the next call.
    for (int pass = 0; pass < 4 && !dirty_.empty(); ++pass) {
        syncBatch_.clear();
        // The swap lets writes made during the pass go into dirty_ without disturbing the list
        // being walked.
        syncBatch_.swap(dirty_);
        for (int slot : syncBatch_) {
            ObjectEntry& e = entries_[static_cast<size_t>(slot)];
            // A slot freed after it was queued has no object. One freed and reused can be queued
            // twice, and the cleared flag stops the second visit.
            if (!e.object || !e.dirty) continue;
            // Cleared before the sync, so that a write made by syncObject can queue the object
            // again.
            e.dirty = false;
            syncObject(*e.object, e);
        }
    }
    syncBatch_.clear();
    syncing_ = false;
}

void PhysicsWorld::syncObject(SceneObject& o, ObjectEntry& e) {
    bool moved = o.transform().takeMoved();
    bool layerChanged = e.layer != o.layer();
    e.layer = o.layer();
    // The body goes first because syncBody may put the transform back, and the colliders must read
    // the settled pose.
    if (e.body) {
        if (layerChanged) relayerBody(*e.body);
        syncBody(*e.body);
    }
    // By index: the list stays as it is while its colliders are synced.
    for (size_t i = 0; i < e.colliders.size(); ++i) {
        Collider* c = e.colliders[i];
        if (!c->runtime_->world) continue;
        if (layerChanged) relayerCollider(*c);
        ColliderRuntime& rt = *c->runtime_;
        // The search for the owning body is skipped while neither the hierarchy nor the set of
        // bodies has changed. Both numbers start at the largest value, so a new collider is looked
        // up on its first sync.
        bool lookUp =
            rt.bodyHierarchySeen != Transform::hierarchyVersion() || rt.bodySetSeen != bodySetVersion_;
        RigidBody* want = lookUp ? findBodyFor(*c) : rt.body;
        if (lookUp) {
            rt.bodyHierarchySeen = Transform::hierarchyVersion();
            rt.bodySetSeen = bodySetVersion_;
        }
        // A collider that changes owner leaves the old body before it joins the new one, and
        // counts as moved even if its pose is the same.
        if (want != rt.body) {
            detach(*c);
            attach(*c, want);
            markMoved(*c);
        } else if (moved || layerChanged) {
            refreshColliderPose(*c);
        }
    }
}

}  // namespace ch
