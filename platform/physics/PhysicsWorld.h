#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/LayerMask.h"

namespace ch {

class CharacterBody;
class Collider;
class ContactTracker;
class Joint;
class RigidBody;
class SceneObject;
class World;

/// The physics of one world, on Bullet: colliders, rigid bodies, joints and character bodies register
/// here while they are switched on. Settings (gravity, layer names, the layer-pair matrix, ignored
/// pairs) live here; the probes are the functions of `Physics`.
///
/// Each fixed step the world calls `simulate` (forces collected since the last step act, bodies move,
/// dynamic bodies write their poses back) and then `dispatchContacts` (trigger and collision callbacks:
/// all enters, then all stays, then all leaves, each in order of collider creation). Transform writes
/// are picked up lazily: before a step, a probe, a character move or a bounds query.
///
/// Trigger pairs are tracked only where one side belongs to an awake rigid body, is a character body
/// that moved, or was moved, enabled or reshaped since the last step; other pairs keep their state, so
/// a city of static colliders costs nothing while nothing moves near it (a trigger is tested against
/// everything, a solid collider only against a tree holding the triggers). Bullet's own step is skipped
/// while no dynamic body is awake and no kinematic body moved. Two colliders on one object, or on one
/// rigid body, never pair.
///
/// Collision callbacks come from the simulation's contacts (points within 0.01 m) and need a dynamic
/// rigid body on one side: kinematic or character bodies against static colliders send none. Resting
/// bodies keep sending stays while asleep. Every callback goes to the active components of the
/// collider's object and, when it belongs to a rigid body on another object, of that object too.
class PhysicsWorld {
  public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    World& world() const { return world_; }

    // Settings.
    /// Metres per second squared; default (0, -9.81, 0).
    Vector3 gravity() const { return gravity_; }
    void setGravity(Vector3 g);
    /// The layer name table (filled by the content; names start empty).
    void setLayerName(int layer, std::string name);
    const std::string& layerName(int layer) const;
    /// The layer of that name, or -1.
    int nameToLayer(std::string_view name) const;
    /// The mask of the named layers; unknown names add nothing.
    LayerMask getMask(std::initializer_list<std::string_view> names) const;
    /// The layer-pair collision matrix (default: every pair collides). Applies to the simulation, to
    /// trigger pairs and to character moves; probes use their masks instead. For the simulation a rigid
    /// body collides on its own object's layer.
    void setLayerCollision(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;
    /// Two colliders that ignore each other never touch, block or trigger one another. In the
    /// simulation this holds for the pair of Bullet objects the two are part of.
    void ignoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    bool isIgnoring(const Collider& a, const Collider& b) const;
    bool hasIgnoredPairs() const { return !ignoredPairs_.empty(); }

    // Engine hooks (called by the world).
    /// A transform, layer or active state that colliders or bodies depend on has changed.
    void markChanged(SceneObject& object);
    /// Advances the simulation by one fixed step (seconds).
    void simulate(float dt);
    /// Sends the trigger and collision callbacks of the step just simulated.
    void dispatchContacts();
    /// The world is being torn down: components release their Bullet objects without bookkeeping.
    void beginShutdown() { shuttingDown_ = true; }
    /// Applies pending transform writes to the Bullet objects now.
    void syncTransforms();

    // Inspection for tests and benchmarks.
    size_t colliderCount() const { return colliderCount_; }
    size_t triggerPairCount() const;
    size_t collisionPairCount() const;

    /// The Bullet objects behind this world. Defined in PhysicsWorldBullet.h, which only the physics
    /// layer includes (and the benchmark that measures us against plain Bullet).
    struct Bullet;
    Bullet& bullet() { return *bullet_; }

  private:
    friend class Collider;
    friend class RigidBody;
    friend class Joint;
    friend class CharacterBody;
    friend class CharacterMover;
    friend class ContactTracker;
    friend class Physics;

    /// Physics components of one scene object.
    struct ObjectEntry {
        SceneObject* object = nullptr;  // null while the slot is free
        std::vector<Collider*> colliders;
        RigidBody* body = nullptr;
        int layer = 0;
        bool dirty = false;
    };

    // Registration.
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void rebuildCollider(Collider& c);
    void addBody(RigidBody& b);
    void removeBody(RigidBody& b);
    void rebuildBody(RigidBody& b);
    void addJoint(Joint& j);
    void removeJoint(Joint& j);
    void dropJointsOf(RigidBody& b);
    ObjectEntry& entry(SceneObject& o);
    ObjectEntry* findEntry(const SceneObject& o);
    const ObjectEntry* findEntry(const SceneObject& o) const;
    void releaseEntry(SceneObject& o);

    // Colliders in Bullet.
    void buildShape(Collider& c);
    RigidBody* findBodyFor(const Collider& c) const;
    void attach(Collider& c, RigidBody* body);
    void detach(Collider& c);
    void insertOwnObject(Collider& c);
    void removeOwnObject(Collider& c);
    void relayerCollider(Collider& c);
    void refreshColliderPose(Collider& c);
    void markMoved(Collider& c);
    void placeTriggerLeaf(Collider& c);
    void refreshAllPairs();

    // Rigid bodies in Bullet.
    void claimColliders(RigidBody& b);
    void releaseColliders(RigidBody& b);
    void insertBody(RigidBody& b);
    void relayerBody(RigidBody& b);
    void updateMass(RigidBody& b);
    void applyDamping(RigidBody& b);
    void applyGravity(RigidBody& b);
    void applyFreeze(RigidBody& b);
    void bodyShapeChanged(RigidBody& b);
    void useBestShape(RigidBody& b, bool changed);

    // Steps.
    void syncObject(SceneObject& o, ObjectEntry& e);
    void syncBody(RigidBody& b);
    void writeBackBodies();
    bool needsStep();
    bool wakeTouchedSleepers();
    void settleKinematics();
    void buildJoints();

    World& world_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<std::string, kLayerCount> layerNames_;
    std::array<uint32_t, kLayerCount> layerMatrix_;
    std::set<std::pair<uint64_t, uint64_t>> ignoredPairs_;

    std::unique_ptr<Bullet> bullet_;
    std::unique_ptr<ContactTracker> contacts_;

    // Entries are found through the slot kept on the object (no hash look-up). A deque keeps them in
    // place while new ones are added; freed slots are reused, and their lists keep their capacity.
    std::deque<ObjectEntry> entries_;
    std::vector<int> freeEntries_;
    std::vector<int> dirty_;          // slots; one whose entry was freed since is skipped
    std::vector<RigidBody*> bodies_;  // in order of registration
    std::vector<Joint*> joints_;
    std::vector<Collider*> movedColliders_;
    // Scratch of the step, kept so that a steady step allocates nothing.
    std::vector<int> syncBatch_;
    std::vector<Collider*> activeColliders_;
    bool syncing_ = false;
    uint64_t nextColliderId_ = 0;
    uint64_t serialCounter_ = 0;
    uint64_t bodySetVersion_ = 0;  // changes whenever a rigid body joins or leaves an object
    size_t colliderCount_ = 0;
    bool shuttingDown_ = false;
};

}  // namespace ch
