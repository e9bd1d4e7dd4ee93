#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/Collision.h"

class btPersistentManifold;

namespace ch {

class Collider;
class PhysicsWorld;
class SceneObject;

/// The objects that receive a collider's contacts: its own, then its body's when that is another.
struct ContactReceivers {
    SceneObject* objects[2] = {nullptr, nullptr};
};

/// Trigger and collision pairs of one physics world, and the callbacks they send after each step.
///
/// Trigger pairs (at least one side a trigger) are found by our own overlap tests, run only for the
/// colliders that are active in the step (moved, enabled, reshaped, or on an awake dynamic body);
/// pairs with no active side keep their state. Collision pairs (two solid colliders, one on a dynamic
/// body) come from the simulation's contact manifolds. Pairs are keyed and delivered in order of the
/// two colliders' creation ids, so a run is the same every time. Every list and the pool of contact
/// points are kept between steps, so a steady step allocates nothing.
class ContactTracker {
  public:
    explicit ContactTracker(PhysicsWorld& world) : world_(world) {}

    /// Works out this step's enters, stays and leaves. `active` may hold duplicates.
    void update(const std::vector<Collider*>& active);
    /// Sends the callbacks worked out by `update`: every enter, then every stay, then every leave.
    /// A callback may switch colliders off (their pairs are forgotten at once); an `update` or
    /// `dispatch` called from inside a callback does nothing.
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
    /// A collision pair of one step: its points are `count` points of the step's pool from `first`
    /// (normals towards `a`); a leave has none.
    struct Contact {
        Pair pair;
        uint32_t first = 0, count = 0;
        Vector3 velocityA, velocityB;
    };
    /// A manifold point on its way into a contact (normal towards `c0`).
    struct Point {
        Key key;
        Collider* c0;
        Collider* c1;
        ContactPoint point;
    };
    enum class Phase { Enter, Stay, Leave };

    static Pair makePair(Collider& x, Collider& y);
    void clearCallbacks();
    bool alive(const Pair& p) const;
    void updateTriggers(const std::vector<Collider*>& active);
    void findTriggerPairs(Collider& x);
    bool eligible(const Collider& x, const Collider& y) const;
    void updateCollisions();
    void collectManifold(const btPersistentManifold& m);
    void mergeSameKeys();
    void deliverTrigger(const Pair& p, Phase phase);
    void deliverCollision(const Contact& c, Phase phase);
    /// Fills `view_` with the contact as one side receives it: the other collider, normals towards
    /// this side.
    void viewFrom(const Contact& contact, bool sideA);
    void sendTrigger(Collider& self, Collider& other, Phase phase, const Pair& p);
    void sendCollision(const ContactReceivers& receivers, Phase phase, const Pair& p);

    PhysicsWorld& world_;
    uint64_t stamp_ = 0;
    std::vector<Pair> triggers_;       // sorted by key
    std::vector<Contact> collisions_;  // sorted by key, points in `pool_`
    std::vector<ContactPoint> pool_;
    std::vector<Pair> triggerEnters_, triggerStays_, triggerLeaves_;
    std::vector<Contact> collisionEnters_, collisionStays_, collisionLeaves_;
    // Scratch of `update`, kept so that a steady step allocates nothing.
    std::vector<Collider*> tested_, candidates_;
    std::vector<Pair> found_, nextTriggers_;
    std::vector<Point> manifoldPoints_;
    std::vector<Contact> nextCollisions_;
    std::vector<ContactPoint> nextPool_;
    Collision view_;
    bool dispatching_ = false;
};

}  // namespace ch
