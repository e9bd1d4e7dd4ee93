#pragma once

namespace ch {

class World;
class SceneObject;

/// The world's physics (placeholder until the Bullet-backed implementation lands).
class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world) : world_(world) {}
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// A transform, layer or active state that colliders depend on has changed.
    void markChanged(SceneObject&) {}
    /// Advances rigid bodies by one fixed step.
    void simulate(float) {}
    /// Sends the trigger and collision callbacks of the step just simulated.
    void dispatchContacts() {}

private:
    [[maybe_unused]] World& world_;
};

}  // namespace ch
