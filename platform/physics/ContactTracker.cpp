#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Narrowphase.h"
#include "platform/physics/PhysicsObjects.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace ch {

namespace {

/// Contact points closer than this count as touching (metres).
constexpr float kContactOffset = 0.01f;

template <class F>
void forEachReceiver(Collider& self, F&& send) {
    SceneObject& own = self.object();
    send(own);
    RigidBody* body = PhysicsObjects::owner(self);
    if (body && &body->object() != &own) send(body->object());
}

}  // namespace

ContactTracker::Pair ContactTracker::makePair(Collider& x, Collider& y) {
    Collider* a = &x;
    Collider* b = &y;
    if (PhysicsObjects::id(*b) < PhysicsObjects::id(*a)) std::swap(a, b);
    return Pair{a, b, PhysicsObjects::serial(*a), PhysicsObjects::serial(*b)};
}

ContactTracker::Key ContactTracker::keyOf(const Pair& p) {
    return {PhysicsObjects::id(*p.a), PhysicsObjects::id(*p.b)};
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
    PhysicsObjects::collidersInBox(*world_.broadphase_, lo, hi, candidates);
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
    std::sort(found.begin(), found.end(), [](const Pair& l, const Pair& r) { return keyOf(l) < keyOf(r); });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const Pair& l, const Pair& r) { return keyOf(l) == keyOf(r); }),
                found.end());

    std::map<Key, Pair> next;
    for (const auto& [key, pair] : triggers_) {
        bool tested =
            PhysicsObjects::activeStamp(*pair.a) == stamp_ || PhysicsObjects::activeStamp(*pair.b) == stamp_;
        bool still =
            !tested || std::binary_search(found.begin(), found.end(), pair,
                                          [](const Pair& l, const Pair& r) { return keyOf(l) < keyOf(r); });
        if (still)
            next.emplace(key, pair);
        else
            triggerLeaves_.push_back(pair);
    }
    for (const Pair& p : found)
        if (next.emplace(keyOf(p), p).second) triggerEnters_.push_back(p);
    triggers_.swap(next);
    for (const auto& [key, pair] : triggers_)
        triggerStays_.push_back(pair);
}

// ---------------------------------------------------------------------------------------------------
// Collisions

void ContactTracker::updateCollisions() {
    std::map<Key, Contact> next;
    btCollisionDispatcher& dispatcher = *world_.dispatcher_;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject& o0 = *m->getBody0();
        const btCollisionObject& o1 = *m->getBody1();
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            if (p.getDistance() > kContactOffset) continue;
            Collider* c0 = PhysicsObjects::colliderOf(o0, p.m_index0);
            Collider* c1 = PhysicsObjects::colliderOf(o1, p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            if (!PhysicsObjects::belongsToDynamicBody(*c0) && !PhysicsObjects::belongsToDynamicBody(*c1))
                continue;
            Pair pair = makePair(*c0, *c1);
            auto [it, fresh] = next.try_emplace(keyOf(pair));
            Contact& contact = it->second;
            if (fresh) {
                contact.pair = pair;
                contact.velocityA = PhysicsObjects::velocity(*pair.a);
                contact.velocityB = PhysicsObjects::velocity(*pair.b);
            }
            // Bullet's normal points from body 1 towards body 0.
            Vector3 normal = fromBt(p.m_normalWorldOnB);
            if (pair.a != c0) normal = -normal;
            Vector3 point = fromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            contact.points.push_back(ContactPoint{point, normal, p.getDistance()});
        }
    }
    for (const auto& [key, contact] : collisions_)
        if (!next.count(key))
            collisionLeaves_.push_back(Contact{contact.pair, {}, contact.velocityA, contact.velocityB});
    for (const auto& [key, contact] : next) {
        if (!collisions_.count(key)) collisionEnters_.push_back(contact);
        collisionStays_.push_back(contact);
    }
    collisions_.swap(next);
}

// ---------------------------------------------------------------------------------------------------
// Forgetting

void ContactTracker::forget(const Collider& c) {
    auto involves = [&c](const Pair& p) { return p.a == &c || p.b == &c; };
    for (auto it = triggers_.begin(); it != triggers_.end();)
        it = involves(it->second) ? triggers_.erase(it) : std::next(it);
    forgetCollisions(c);
}

void ContactTracker::forgetCollisions(const Collider& c) {
    for (auto it = collisions_.begin(); it != collisions_.end();)
        it = (it->second.pair.a == &c || it->second.pair.b == &c) ? collisions_.erase(it) : std::next(it);
}

void ContactTracker::forgetPair(const Collider& a, const Collider& b) {
    Key key = orderedPair(PhysicsObjects::id(a), PhysicsObjects::id(b));
    triggers_.erase(key);
    collisions_.erase(key);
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
    forEachReceiver(self, [&](SceneObject& o) {
        for (size_t i = 0; i < o.components().size(); ++i) {
            if (!alive(p)) return;
            Component& c = *o.components()[i];
            if (!c.isActiveAndEnabled()) continue;
            if (phase == Phase::Enter)
                c.onTriggerEnter(other);
            else if (phase == Phase::Stay)
                c.onTriggerStay(other);
            else
                c.onTriggerLeave(other);
        }
    });
}

void ContactTracker::deliverCollision(const Contact& contact, Phase phase) {
    const Pair& p = contact.pair;
    if (!alive(p)) return;
    Collision forA;
    forA.collider = p.b;
    forA.thisCollider = p.a;
    forA.rigidBody = PhysicsObjects::owner(*p.b);
    forA.contacts = contact.points;
    forA.relativeVelocity = contact.velocityB - contact.velocityA;
    sendCollision(*p.a, forA, phase, p);
    if (!alive(p)) return;
    Collision forB;
    forB.collider = p.a;
    forB.thisCollider = p.b;
    forB.rigidBody = PhysicsObjects::owner(*p.a);
    forB.contacts = contact.points;
    for (ContactPoint& cp : forB.contacts)
        cp.normal = -cp.normal;
    forB.relativeVelocity = contact.velocityA - contact.velocityB;
    sendCollision(*p.b, forB, phase, p);
}

void ContactTracker::sendCollision(Collider& self, const Collision& collision, Phase phase, const Pair& p) {
    forEachReceiver(self, [&](SceneObject& o) {
        for (size_t i = 0; i < o.components().size(); ++i) {
            if (!alive(p)) return;
            Component& c = *o.components()[i];
            if (!c.isActiveAndEnabled()) continue;
            if (phase == Phase::Enter)
                c.onCollisionEnter(collision);
            else if (phase == Phase::Stay)
                c.onCollisionStay(collision);
            else
                c.onCollisionLeave(collision);
        }
    });
}

}  // namespace ch
