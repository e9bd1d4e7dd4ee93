#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/Collision.h"

namespace ch {

class Collider;
class PhysicsWorld;

/// Trigger and collision pairs of one physics world, and the callbacks they send after each step.
///
/// Trigger pairs (at least one side a trigger) are found by our own overlap tests, run only for the
/// colliders that are active in the step (moved, enabled, reshaped, or on an awake dynamic body);
/// pairs with no active side keep their state. Collision pairs (two solid colliders, one on a dynamic
/// body) come from the simulation's contact manifolds. Pairs are keyed and delivered in order of the
/// two colliders' creation ids, so a run is the same every time.
class ContactTracker {
  public:
    explicit ContactTracker(PhysicsWorld& world) : world_(world) {}

    /// Works out this step's enters, stays and leaves. `active` may hold duplicates.
    void update(const std::vector<Collider*>& active);
    /// Sends the callbacks worked out by `update`: every enter, then every stay, then every leave.
    void dispatch();
    /// Drops every pair of a collider without callbacks (switched off, object deactivated or removed).
    void forget(const Collider& c);
    /// Drops the collision pairs of a collider (it left or joined a rigid body).
    void forgetCollisions(const Collider& c);
    void forgetPair(const Collider& a, const Collider& b);

    size_t triggerPairCount() const { return triggers_.size(); }
    size_t collisionPairCount() const { return collisions_.size(); }

  private:
    using Key = std::pair<uint64_t, uint64_t>;
    /// Two colliders, `a` the one created first, with their registration serials.
    struct Pair {
        Key key;
        Collider* a = nullptr;
        Collider* b = nullptr;
        uint64_t serialA = 0, serialB = 0;
    };
    struct Contact {
        Pair pair;
        std::vector<ContactPoint> points;  // normals towards `a`
        Vector3 velocityA, velocityB;
    };
    enum class Phase { Enter, Stay, Leave };

    static Pair makePair(Collider& x, Collider& y);
    bool alive(const Pair& p) const;
    void updateTriggers(const std::vector<Collider*>& active);
    void findTriggerPairs(Collider& x, std::vector<Pair>& found) const;
    bool eligible(const Collider& x, const Collider& y) const;
    void updateCollisions();
    void deliverTrigger(const Pair& p, Phase phase);
    void deliverCollision(const Contact& c, Phase phase);
    /// The contact as one side receives it: the other collider, normals towards this side.
    static Collision viewFrom(const Contact& contact, bool sideA);
    void sendTrigger(Collider& self, Collider& other, Phase phase, const Pair& p);
    void sendCollision(Collider& self, const Collision& collision, Phase phase, const Pair& p);

    PhysicsWorld& world_;
    uint64_t stamp_ = 0;
    std::vector<Pair> triggers_;       // sorted by key
    std::vector<Contact> collisions_;  // sorted by key
    std::vector<Pair> triggerEnters_, triggerStays_, triggerLeaves_;
    std::vector<Contact> collisionEnters_, collisionStays_, collisionLeaves_;
};

}  // namespace ch
