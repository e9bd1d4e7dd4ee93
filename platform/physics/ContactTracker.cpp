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

template <class T>
bool byKey(const T& l, const T& r) {
    return l.key < r.key;
}

/// Calls `call` on every active component of the collider's object, then of its body's object when
/// that is another one, while `alive` holds.
template <class Alive, class Call>
void sendToReceivers(Collider& self, Alive&& alive, Call&& call) {
    SceneObject* receivers[2] = {&self.object(), nullptr};
    RigidBody* body = PhysicsObjects::owner(self);
    if (body && &body->object() != receivers[0]) receivers[1] = &body->object();
    for (SceneObject* o : receivers) {
        if (!o) continue;
        for (size_t i = 0; i < o->components().size(); ++i) {
            if (!alive()) return;
            Component& c = *o->components()[i];
            if (c.isActiveAndEnabled()) call(c);
        }
    }
}

}  // namespace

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
    triggerEnters_.clear();
    triggerStays_.clear();
    triggerLeaves_.clear();
    collisionEnters_.clear();
    collisionStays_.clear();
    collisionLeaves_.clear();
    updateTriggers(active);
    updateCollisions();
}

// ---------------------------------------------------------------------------------------------------
// Triggers

bool ContactTracker::eligible(const Collider& x, const Collider& y) const {
    if (&x == &y || !y.inPhysics() || !PhysicsObjects::shape(y)) return false;
    if (!PhysicsObjects::isTrigger(x) && !PhysicsObjects::isTrigger(y)) return false;
    if (&x.object() == &y.object()) return false;
    RigidBody* bx = PhysicsObjects::owner(x);
    if (bx && bx == PhysicsObjects::owner(y)) return false;
    if (!world_.layersCollide(PhysicsObjects::layer(x), PhysicsObjects::layer(y))) return false;
    return !world_.isIgnoring(x, y);
}

void ContactTracker::findTriggerPairs(Collider& x, std::vector<Pair>& found) const {
    btVector3 lo, hi;
    PhysicsObjects::aabb(x, lo, hi);
    std::vector<Collider*> candidates;
    // A solid collider only pairs with triggers, which have a small tree of their own.
    if (PhysicsObjects::isTrigger(x))
        PhysicsObjects::collidersInBox(*world_.bullet_->broadphase, lo, hi, candidates);
    else
        world_.bullet_->triggersInBox(lo, hi, candidates);
    ShapeInstance sx{PhysicsObjects::shape(x), PhysicsObjects::frame(x)};
    for (Collider* y : candidates)
        if (eligible(x, *y) &&
            Narrowphase::overlaps(sx, ShapeInstance{PhysicsObjects::shape(*y), PhysicsObjects::frame(*y)}))
            found.push_back(makePair(x, *y));
}

void ContactTracker::updateTriggers(const std::vector<Collider*>& active) {
    ++stamp_;
    std::vector<Collider*> tested;
    tested.reserve(active.size());
    for (Collider* x : active) {
        if (!x->inPhysics() || !PhysicsObjects::shape(*x)) continue;
        uint64_t& s = PhysicsObjects::activeStamp(*x);
        if (s == stamp_) continue;
        s = stamp_;
        tested.push_back(x);
    }
    std::vector<Pair> found;
    for (Collider* x : tested)
        findTriggerPairs(*x, found);
    std::sort(found.begin(), found.end(), byKey<Pair>);
    found.erase(
        std::unique(found.begin(), found.end(), [](const Pair& l, const Pair& r) { return l.key == r.key; }),
        found.end());

    // Merge the old pairs with the ones found: a pair with neither side tested keeps its state.
    auto tested_ = [this](const Pair& p) {
        return PhysicsObjects::activeStamp(*p.a) == stamp_ || PhysicsObjects::activeStamp(*p.b) == stamp_;
    };
    std::vector<Pair> next;
    next.reserve(triggers_.size() + found.size());
    size_t i = 0, j = 0;
    while (i < triggers_.size() || j < found.size()) {
        if (j == found.size() || (i < triggers_.size() && triggers_[i].key < found[j].key)) {
            const Pair& old = triggers_[i++];
            if (tested_(old))
                triggerLeaves_.push_back(old);
            else
                next.push_back(old);
        } else if (i == triggers_.size() || found[j].key < triggers_[i].key) {
            triggerEnters_.push_back(found[j]);
            next.push_back(found[j++]);
        } else {
            next.push_back(triggers_[i++]);
            ++j;
        }
    }
    triggers_.swap(next);
    triggerStays_ = triggers_;
}

// ---------------------------------------------------------------------------------------------------
// Collisions

void ContactTracker::updateCollisions() {
    struct Point {
        Key key;
        Collider* c0;
        Collider* c1;
        ContactPoint point;  // normal towards c0
    };
    std::vector<Point> points;
    btCollisionDispatcher& dispatcher = *world_.bullet_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            if (p.getDistance() > kContactOffset) continue;
            Collider* c0 = PhysicsObjects::colliderOf(*m->getBody0(), p.m_index0);
            Collider* c1 = PhysicsObjects::colliderOf(*m->getBody1(), p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            if (!PhysicsObjects::belongsToDynamicBody(*c0) && !PhysicsObjects::belongsToDynamicBody(*c1))
                continue;
            // Bullet's normal points from body 1 towards body 0.
            Vector3 point = fromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            points.push_back(Point{orderedPair(PhysicsObjects::id(*c0), PhysicsObjects::id(*c1)), c0, c1,
                                   ContactPoint{point, normalFromBt(p.m_normalWorldOnB), p.getDistance()}});
        }
    }
    std::stable_sort(points.begin(), points.end(), byKey<Point>);

    std::vector<Contact> next;
    for (const Point& p : points) {
        if (next.empty() || next.back().pair.key != p.key) {
            Contact c;
            c.pair = makePair(*p.c0, *p.c1);
            c.velocityA = PhysicsObjects::velocity(*c.pair.a);
            c.velocityB = PhysicsObjects::velocity(*c.pair.b);
            next.push_back(std::move(c));
        }
        Contact& c = next.back();
        ContactPoint cp = p.point;
        if (c.pair.a != p.c0) cp.normal = -cp.normal;  // towards `a`
        c.points.push_back(cp);
    }

    size_t i = 0, j = 0;
    while (i < collisions_.size() || j < next.size()) {
        if (j == next.size() || (i < collisions_.size() && collisions_[i].pair.key < next[j].pair.key)) {
            const Contact& old = collisions_[i++];
            collisionLeaves_.push_back(Contact{old.pair, {}, old.velocityA, old.velocityB});
        } else if (i == collisions_.size() || next[j].pair.key < collisions_[i].pair.key) {
            collisionEnters_.push_back(next[j++]);
        } else {
            ++i;
            ++j;
        }
    }
    collisions_.swap(next);
    collisionStays_ = collisions_;
}

// ---------------------------------------------------------------------------------------------------
// Forgetting

void ContactTracker::forget(const Collider& c) {
    triggers_.erase(std::remove_if(triggers_.begin(), triggers_.end(),
                                   [&c](const Pair& p) { return p.a == &c || p.b == &c; }),
                    triggers_.end());
    forgetCollisions(c);
}

void ContactTracker::forgetCollisions(const Collider& c) {
    collisions_.erase(std::remove_if(collisions_.begin(), collisions_.end(),
                                     [&c](const Contact& k) { return k.pair.a == &c || k.pair.b == &c; }),
                      collisions_.end());
}

void ContactTracker::forgetPair(const Collider& a, const Collider& b) {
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
    std::vector<Pair> tEnter, tStay, tLeave;
    std::vector<Contact> cEnter, cStay, cLeave;
    tEnter.swap(triggerEnters_);
    tStay.swap(triggerStays_);
    tLeave.swap(triggerLeaves_);
    cEnter.swap(collisionEnters_);
    cStay.swap(collisionStays_);
    cLeave.swap(collisionLeaves_);
    for (const Pair& p : tEnter)
        deliverTrigger(p, Phase::Enter);
    for (const Contact& c : cEnter)
        deliverCollision(c, Phase::Enter);
    for (const Pair& p : tStay)
        deliverTrigger(p, Phase::Stay);
    for (const Contact& c : cStay)
        deliverCollision(c, Phase::Stay);
    for (const Pair& p : tLeave)
        deliverTrigger(p, Phase::Leave);
    for (const Contact& c : cLeave)
        deliverCollision(c, Phase::Leave);
}

void ContactTracker::deliverTrigger(const Pair& p, Phase phase) {
    if (!alive(p)) return;
    sendTrigger(*p.a, *p.b, phase, p);
    sendTrigger(*p.b, *p.a, phase, p);
}

void ContactTracker::sendTrigger(Collider& self, Collider& other, Phase phase, const Pair& p) {
    sendToReceivers(
        self, [&] { return alive(p); },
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
    sendCollision(*p.a, viewFrom(contact, true), phase, p);
    if (!alive(p)) return;
    sendCollision(*p.b, viewFrom(contact, false), phase, p);
}

Collision ContactTracker::viewFrom(const Contact& contact, bool sideA) {
    const Pair& p = contact.pair;
    Collider* self = sideA ? p.a : p.b;
    Collider* other = sideA ? p.b : p.a;
    Collision c;
    c.collider = other;
    c.thisCollider = self;
    c.rigidBody = PhysicsObjects::owner(*other);
    c.contacts = contact.points;
    if (!sideA)
        for (ContactPoint& cp : c.contacts)
            cp.normal = -cp.normal;
    c.relativeVelocity =
        sideA ? contact.velocityB - contact.velocityA : contact.velocityA - contact.velocityB;
    return c;
}

void ContactTracker::sendCollision(Collider& self, const Collision& collision, Phase phase, const Pair& p) {
    sendToReceivers(
        self, [&] { return alive(p); },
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
