/*
 * Turns each physics step into enter, stay and leave callbacks for pairs of colliders. update
 * first works out trigger pairs with overlap tests of its own, then collision pairs from Bullet's
 * contact manifolds, and merges each sorted result with the pairs remembered from the step before.
 * dispatch then sends the callback lists that update filled, and clears them. Callbacks can switch
 * colliders off in the middle of delivery, so the lists are copies, and a pair's serials are
 * checked again before each component is called. The merges depend on the remembered lists staying
 * sorted by key.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Narrowphase.h"
#include "platform/physics/PhysicsObjects.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldBullet.h"
#include "platform/physics/RigidBody.h"

namespace ch {

namespace {

/// Contact points closer than this count as touching (metres).
constexpr float kContactOffset = 0.01f;

// Compares keys only, first id before second, so (3, 9) comes before (4, 1).
template <class T>
bool byKey(const T& l, const T& r) {
    return l.key < r.key;
}

ContactReceivers receiversOf(Collider& self) {
    ContactReceivers r;
    r.objects[0] = &self.object();
    RigidBody* body = PhysicsObjects::owner(self);
    // The second slot is filled only when the body sits on another object; otherwise the same
    // components would be called twice for one contact.
    if (body && &body->object() != r.objects[0]) r.objects[1] = &body->object();
    return r;
}

/// Whether any receiver has a component with a callback of that kind (`Component::ContactHook`).
bool anyReceives(const ContactReceivers& r, uint32_t hook) {
    for (SceneObject* o : r.objects)
        if (o && (o->contactHooks() & hook)) return true;
    return false;
}

/// Calls `call` on every active component of the receivers that have a callback of that kind, while
/// `alive` holds.
template <class Alive, class Call>
void sendToContactReceivers(const ContactReceivers& r, uint32_t hook, Alive&& alive, Call&& call) {
    for (SceneObject* o : r.objects) {
        if (!o || !(o->contactHooks() & hook)) continue;
        // Index and size are read afresh each round because a callback may add or remove
        // components, which iterators would not survive.
        for (size_t i = 0; i < o->components().size(); ++i) {
            if (!alive()) return;
            Component& c = *o->components()[i];
            if ((c.contactHooks() & hook) && c.isActiveAndEnabled()) call(c);
        }
    }
}

}  // namespace

// Orders the two colliders by id, so the same pair gets the same key whichever side found it: ids
// 7 and 3 give key (3, 7) with `a` being the collider of id 3. The serials are recorded now, for
// `alive` to compare later.
ContactTracker::Pair ContactTracker::makePair(Collider& x, Collider& y) {
    Collider* a = &x;
    Collider* b = &y;
    if (PhysicsObjects::id(*b) < PhysicsObjects::id(*a)) std::swap(a, b);
    return Pair{{PhysicsObjects::id(*a), PhysicsObjects::id(*b)},
                a,
                b,
                PhysicsObjects::serial(*a),
                PhysicsObjects::serial(*b)};
}

bool ContactTracker::alive(const Pair& p) const {
    return PhysicsObjects::alive(*p.a, p.serialA) && PhysicsObjects::alive(*p.b, p.serialB);
}

void ContactTracker::update(const std::vector<Collider*>& active) {
    // An update from inside a callback would clear the very lists that dispatch is walking.
    if (dispatching_) return;
    clearCallbacks();
    updateTriggers(active);
    updateCollisions();
}

void ContactTracker::clearCallbacks() {
    // The lists keep their storage for the next step.
    triggerEnters_.clear();
    triggerStays_.clear();
    triggerLeaves_.clear();
    collisionEnters_.clear();
    collisionStays_.clear();
    collisionLeaves_.clear();
}

// ---------------------------------------------------------------------------------------------------
// Triggers

bool ContactTracker::eligible(const Collider& x, const Collider& y) const {
    // Only `y` is checked for being in physics and having a shape; updateTriggers has already
    // checked `x`.
    if (&x == &y || !y.inPhysics() || !PhysicsObjects::shape(y)) return false;
    if (!PhysicsObjects::isTrigger(x) && !PhysicsObjects::isTrigger(y)) return false;
    if (&x.object() == &y.object()) return false;
    RigidBody* bx = PhysicsObjects::owner(x);
    // The null test matters: two colliders without a body would otherwise compare equal and be
    // taken for parts of one body.
    if (bx && bx == PhysicsObjects::owner(y)) return false;
    if (!world_.layersCollide(PhysicsObjects::layer(x), PhysicsObjects::layer(y))) return false;
    return !world_.isIgnoring(x, y);
}

// Narrows down in three stages: a box query, the cheap rules of `eligible`, then the exact shape
// test. Matches are appended to `found_`, where a pair appears twice if both of its sides are
// active.
void ContactTracker::findTriggerPairs(Collider& x) {
    btVector3 lo, hi;
    PhysicsObjects::aabb(x, lo, hi);
    candidates_.clear();
    // A solid collider only pairs with triggers, which have a small tree of their own.
    if (PhysicsObjects::isTrigger(x))
        PhysicsObjects::collidersInBox(*world_.bullet_->broadphase, lo, hi, candidates_);
    else
        world_.bullet_->triggersInBox(lo, hi, candidates_);
    ShapeInstance sx{PhysicsObjects::shape(x), PhysicsObjects::frame(x)};
    for (Collider* y : candidates_)
        if (eligible(x, *y) &&
            Narrowphase::overlaps(sx, ShapeInstance{PhysicsObjects::shape(*y), PhysicsObjects::frame(*y)}))
            found_.push_back(makePair(x, *y));
}

// Finds this step's overlaps for the active colliders, then walks the old and new sorted lists
// side by side to tell enters, stays and leaves apart.
void ContactTracker::updateTriggers(const std::vector<Collider*>& active) {
    // A new stamp value makes the marks of earlier steps lapse at once, with no need to reset them
    // on each collider.
    ++stamp_;
    tested_.clear();
    for (Collider* x : active) {
        if (!x->inPhysics() || !PhysicsObjects::shape(*x)) continue;
        uint64_t& s = PhysicsObjects::activeStamp(*x);
        // A collider listed twice in `active` already carries this step's stamp the second time,
        // so it is tested once.
        if (s == stamp_) continue;
        s = stamp_;
        tested_.push_back(x);
    }
    found_.clear();
    for (Collider* x : tested_)
        findTriggerPairs(*x);
    // Sorting serves both following steps: `unique` only removes neighbours, and the merge needs
    // ascending keys. If colliders 3 and 7 are both active, (3, 7) was found from each side and is
    // reduced to one entry here.
    std::sort(found_.begin(), found_.end(), byKey<Pair>);
    found_.erase(std::unique(found_.begin(), found_.end(),
                             [](const Pair& l, const Pair& r) { return l.key == r.key; }),
                 found_.end());

    // Merge the old pairs with the ones found: a pair with neither side tested keeps its state.
    auto tested = [this](const Pair& p) {
        // This reads through the stored pointers, so the pairs of a collider that goes away have
        // to be dropped with `forget` before the next update.
        return PhysicsObjects::activeStamp(*p.a) == stamp_ || PhysicsObjects::activeStamp(*p.b) == stamp_;
    };
    std::vector<Pair>& next = nextTriggers_;
    next.clear();
    size_t i = 0, j = 0;
    while (i < triggers_.size() || j < found_.size()) {
        // For example, with old keys (1, 2), (3, 7) and found keys (3, 7), (4, 5): (1, 2) leaves
        // if either side was tested and otherwise stays, (3, 7) carries on, and (4, 5) enters. The
        // size tests come first so that an exhausted list is never indexed.
        if (j == found_.size() || (i < triggers_.size() && triggers_[i].key < found_[j].key)) {
            const Pair& old = triggers_[i++];
            if (tested(old))
                triggerLeaves_.push_back(old);
            else
                next.push_back(old);
        } else if (i == triggers_.size() || found_[j].key < triggers_[i].key) {
            triggerEnters_.push_back(found_[j]);
            next.push_back(found_[j++]);
        } else {
            next.push_back(triggers_[i++]);
            ++j;
        }
    }
    triggers_.swap(next);
    // Pairs that entered in this step are included, so they get an enter and a stay from the same
    // dispatch. The copy lets `forget` shrink `triggers_` while the stays are being delivered.
    triggerStays_.assign(triggers_.begin(), triggers_.end());
}

// ---------------------------------------------------------------------------------------------------
// Collisions

void ContactTracker::collectManifold(const btPersistentManifold& m) {
    manifoldPoints_.clear();
    for (int j = 0; j < m.getNumContacts(); ++j) {
        const btManifoldPoint& p = m.getContactPoint(j);
        // Bullet keeps points of pairs that are close but still apart. With a limit of 0.01, a
        // distance of 0.02 is dropped, while 0.005 or a penetration of -0.005 counts.
        if (p.getDistance() > kContactOffset) continue;
        Collider* c0 = PhysicsObjects::colliderOf(*m.getBody0(), p.m_index0);
        Collider* c1 = PhysicsObjects::colliderOf(*m.getBody1(), p.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        if (!PhysicsObjects::belongsToDynamicBody(*c0) && !PhysicsObjects::belongsToDynamicBody(*c1))
            continue;
        // Bullet's normal points from body 1 towards body 0.
        Vector3 point = fromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
        manifoldPoints_.push_back(
            Point{orderedPair(PhysicsObjects::id(*c0), PhysicsObjects::id(*c1)), c0, c1,
                  ContactPoint{point, normalFromBt(p.m_normalWorldOnB), p.getDistance()}});
    }
    // The children of a compound share its manifold: group the points by pair, keeping their order
    // (a handful of points, so an insertion sort).
    std::vector<Point>& pts = manifoldPoints_;
    for (size_t i = 1; i < pts.size(); ++i)
        for (size_t k = i; k > 0 && pts[k].key < pts[k - 1].key; --k)
            std::swap(pts[k], pts[k - 1]);
    // Each run of equal keys becomes one contact, whose points lie next to each other in the pool.
    // With 10 points already pooled, keys K, K, L give K first 10 and count 2, then L first 12 and
    // count 1.
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i == 0 || pts[i].key != pts[i - 1].key) {
            Contact c;
            c.pair = makePair(*pts[i].c0, *pts[i].c1);
            c.first = static_cast<uint32_t>(nextPool_.size());
            // The velocities are stored with the contact because a later leave reports these last
            // known values.
            c.velocityA = PhysicsObjects::velocity(*c.pair.a);
            c.velocityB = PhysicsObjects::velocity(*c.pair.b);
            nextCollisions_.push_back(c);
        }
        Contact& c = nextCollisions_.back();
        ContactPoint cp = pts[i].point;
        if (c.pair.a != pts[i].c0) cp.normal = -cp.normal;  // towards `a`
        nextPool_.push_back(cp);
        ++c.count;
    }
}

void ContactTracker::mergeSameKeys() {
    // One pair in several manifolds (rare): its points go together, in manifold order.
    std::vector<Contact>& list = nextCollisions_;
    size_t out = 0;
    for (size_t i = 0; i < list.size();) {
        size_t end = i + 1;
        while (end < list.size() && list[end].pair.key == list[i].pair.key)
            ++end;
        Contact merged = list[i];
        // A contact can name only one range of the pool, so points spread over several ranges are
        // copied to a new run at its end. Ranges 0..1 and 5..5 in a pool of 8 become first 8,
        // count 3; the old copies just stay unused.
        if (end - i > 1) {
            size_t total = 0;
            for (size_t k = i; k < end; ++k)
                total += list[k].count;
            size_t first = nextPool_.size();
            // The pool grows before any point is copied, so the copies below never read from
            // storage that is about to move.
            nextPool_.resize(first + total);
            size_t at = first;
            for (size_t k = i; k < end; ++k)
                for (uint32_t n = 0; n < list[k].count; ++n)
                    nextPool_[at++] = nextPool_[list[k].first + n];
            merged.first = static_cast<uint32_t>(first);
            merged.count = static_cast<uint32_t>(total);
        }
        // `out` never overtakes `i`, so compacting in place overwrites only entries that have been
        // read already.
        list[out++] = merged;
        i = end;
    }
    list.resize(out);
}

void ContactTracker::updateCollisions() {
    nextCollisions_.clear();
    nextPool_.clear();
    btCollisionDispatcher& dispatcher = *world_.bullet_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        collectManifold(*dispatcher.getManifoldByIndexInternal(i));
    // By pair, then in manifold order (a pool index grows with it).
    std::sort(nextCollisions_.begin(), nextCollisions_.end(), [](const Contact& l, const Contact& r) {
        return l.pair.key != r.pair.key ? l.pair.key < r.pair.key : l.first < r.first;
    });
    mergeSameKeys();

    // No activity test is needed here, unlike for triggers: the manifolds are all read again each
    // step, so a remembered pair missing from them has ended.
    const std::vector<Contact>& next = nextCollisions_;
    size_t i = 0, j = 0;
    while (i < collisions_.size() || j < next.size()) {
        if (j == next.size() || (i < collisions_.size() && collisions_[i].pair.key < next[j].pair.key)) {
            const Contact& old = collisions_[i++];
            // The leave gets an empty range, since the old one refers to a pool that is swapped
            // out below.
            collisionLeaves_.push_back(Contact{old.pair, 0, 0, old.velocityA, old.velocityB});
        } else if (i == collisions_.size() || next[j].pair.key < collisions_[i].pair.key) {
            collisionEnters_.push_back(next[j++]);
        } else {
            ++i;
            ++j;
        }
    }
    // List and pool have to be swapped together, because `first` is an index into the matching
    // pool. The enters collected above also index the pool that becomes `pool_` here.
    collisions_.swap(nextCollisions_);
    pool_.swap(nextPool_);
    // As with triggers, new pairs get a stay in the step they enter, and delivery walks a copy.
    collisionStays_.assign(collisions_.begin(), collisions_.end());
}

// ---------------------------------------------------------------------------------------------------
// Forgetting

void ContactTracker::forget(const Collider& c) {
    // `remove_if` keeps the order of the remaining pairs, which the next merge relies on. Callback
    // lists already worked out are left alone; delivery checks each pair with `alive`. A forgotten
    // pair that is found again later counts as a new enter.
    triggers_.erase(std::remove_if(triggers_.begin(), triggers_.end(),
                                   [&c](const Pair& p) { return p.a == &c || p.b == &c; }),
                    triggers_.end());
    forgetCollisions(c);
}

void ContactTracker::forgetCollisions(const Collider& c) {
    // The points of the dropped contacts remain in `pool_`, so the ranges of the other contacts
    // stay valid.
    collisions_.erase(std::remove_if(collisions_.begin(), collisions_.end(),
                                     [&c](const Contact& k) { return k.pair.a == &c || k.pair.b == &c; }),
                      collisions_.end());
}

void ContactTracker::forgetPair(const Collider& a, const Collider& b) {
    // The key is the same for either order of the arguments.
    Key key = orderedPair(PhysicsObjects::id(a), PhysicsObjects::id(b));
    triggers_.erase(
        std::remove_if(triggers_.begin(), triggers_.end(), [&](const Pair& p) { return p.key == key; }),
        triggers_.end());
    collisions_.erase(std::remove_if(collisions_.begin(), collisions_.end(),
                                     [&](const Contact& k) { return k.pair.key == key; }),
                      collisions_.end());
}

// ---------------------------------------------------------------------------------------------------
// Delivery

void ContactTracker::dispatch() {
    if (dispatching_) return;
    // While this is set, `update` and nested dispatches return at once, so the lists walked below
    // cannot change under the loops.
    dispatching_ = true;
    for (const Pair& p : triggerEnters_)
        deliverTrigger(p, Phase::Enter);
    for (const Contact& c : collisionEnters_)
        deliverCollision(c, Phase::Enter);
    for (const Pair& p : triggerStays_)
        deliverTrigger(p, Phase::Stay);
    for (const Contact& c : collisionStays_)
        deliverCollision(c, Phase::Stay);
    for (const Pair& p : triggerLeaves_)
        deliverTrigger(p, Phase::Leave);
    for (const Contact& c : collisionLeaves_)
        deliverCollision(c, Phase::Leave);
    // Clearing here means that a second dispatch without an update in between sends nothing.
    clearCallbacks();
    dispatching_ = false;
}

void ContactTracker::deliverTrigger(const Pair& p, Phase phase) {
    if (!alive(p)) return;
    sendTrigger(*p.a, *p.b, phase, p);
    sendTrigger(*p.b, *p.a, phase, p);
}

// The receivers are gathered once, before the first callback, while the pair is checked again
// before each component, so delivery stops as soon as a callback ends the pair.
void ContactTracker::sendTrigger(Collider& self, Collider& other, Phase phase, const Pair& p) {
    sendToContactReceivers(
        receiversOf(self), Component::kTriggerHooks, [&] { return alive(p); },
        [&](Component& c) {
            if (phase == Phase::Enter)
                c.onTriggerEnter(other);
            else if (phase == Phase::Stay)
                c.onTriggerStay(other);
            else
                c.onTriggerLeave(other);
        });
}

void ContactTracker::deliverCollision(const Contact& contact, Phase phase) {
    const Pair& p = contact.pair;
    if (!alive(p)) return;
    // Most bodies and buildings have no collision callback: their side's view is never built.
    ContactReceivers a = receiversOf(*p.a);
    if (anyReceives(a, Component::kCollisionHooks)) {
        viewFrom(contact, true);
        sendCollision(a, phase, p);
        // A callback on the first side may have ended the pair, and the next step reads collider
        // `b`.
        if (!alive(p)) return;
    }
    ContactReceivers b = receiversOf(*p.b);
    if (anyReceives(b, Component::kCollisionHooks)) {
        viewFrom(contact, false);
        sendCollision(b, phase, p);
    }
}

// Refills the one shared `view_`, so each side has to be sent before the other side's view is
// built. A callback that held on to the reference would see later contacts in it.
void ContactTracker::viewFrom(const Contact& contact, bool sideA) {
    const Pair& p = contact.pair;
    Collider* self = sideA ? p.a : p.b;
    Collider* other = sideA ? p.b : p.a;
    Collision& c = view_;
    c.collider = other;
    c.thisCollider = self;
    c.rigidBody = PhysicsObjects::owner(*other);
    c.contacts.clear();
    // A leave has count 0 and so reaches its callbacks with no contact points.
    for (uint32_t n = 0; n < contact.count && contact.first + n < pool_.size(); ++n) {
        ContactPoint cp = pool_[contact.first + n];
        if (!sideA) cp.normal = -cp.normal;
        c.contacts.push_back(cp);
    }
    // This is the other collider's velocity minus this side's own: with A moving at (1, 0, 0) and
    // B at rest, A is given (-1, 0, 0) and B (1, 0, 0).
    c.relativeVelocity =
        sideA ? contact.velocityB - contact.velocityA : contact.velocityA - contact.velocityB;
}

void ContactTracker::sendCollision(const ContactReceivers& receivers, Phase phase, const Pair& p) {
    const Collision& collision = view_;
    sendToContactReceivers(
        receivers, Component::kCollisionHooks, [&] { return alive(p); },
        [&](Component& c) {
            if (phase == Phase::Enter)
                c.onCollisionEnter(collision);
            else if (phase == Phase::Stay)
                c.onCollisionStay(collision);
            else
                c.onCollisionLeave(collision);
        });
}

}  // namespace ch
