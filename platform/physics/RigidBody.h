#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Transient.h"

namespace ch {

class Collider;
class PhysicsWorld;
struct BodyRuntime;

/// How `addForce` and `addTorque` read their vector.
enum class ForceMode {
    Force,           ///< Newtons (newton-metres), acting over the next physics step; depends on mass.
    Impulse,         ///< Newton-seconds, applied at once before the next step; depends on mass.
    VelocityChange,  ///< Metres (radians) per second added before the next step, whatever the mass.
    Acceleration,    ///< Metres (radians) per second squared over the next step, whatever the mass.
};

/// A body moved by the physics simulation. Its colliders are those on its object and on descendants
/// that have no switched-on rigid body of their own; without colliders it still simulates but touches
/// nothing. Box, sphere and capsule colliders make up its shape; triggers and meshes ride along as
/// objects of their own (a mesh blocks others but takes no part in the body's own dynamics). In the
/// simulation the body collides on its own object's layer.
///
/// A dynamic body drives its object's world pose after every step (its children follow) and ignores
/// the motion of its transform parent. A kinematic body follows its transform: a move written to the
/// transform (or through `movePosition`) between two steps is given to the simulation as a velocity
/// over the step, so it pushes dynamic bodies. Writing a dynamic body's own transform teleports it,
/// keeping its velocity.
///
/// The body's frame is its object's origin (the centre of mass); its inertia comes from its solid
/// colliders, each weighted by volume (a body without solid colliders gets that of a 1 m cube).
/// Forces collected between steps act in the next physics step, and velocities read inside the step
/// are those after the last one. Drag follows v' = v / (1 + drag * dt) per step. A body at rest
/// falls asleep after about two seconds (below 0.1 m/s and 0.1 rad/s) and wakes when touched, pushed,
/// written or given a velocity; friction 0.5, no bounce.
class RigidBody final : public Component {
    CH_COMPONENT(RigidBody)
  public:
    bool hasSteps() const override { return false; }
    /// Freeze flags for `setConstraints`; combine with |.
    enum Freeze : uint32_t {
        FreezeNone = 0,
        FreezePositionX = 1u << 1,
        FreezePositionY = 1u << 2,
        FreezePositionZ = 1u << 3,
        FreezeRotationX = 1u << 4,
        FreezeRotationY = 1u << 5,
        FreezeRotationZ = 1u << 6,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };

    RigidBody();
    RigidBody(const RigidBody&);
    ~RigidBody() override;

    /// Kilograms (at least 1e-7).
    float mass() const { return mass_; }
    void setMass(float kg);
    /// Linear drag per second (0 = none).
    float drag() const { return drag_; }
    void setDrag(float perSecond);
    /// Angular drag per second.
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float perSecond);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    /// A kinematic body follows its transform and is not moved by forces or contacts; switching back to
    /// dynamic starts it at rest.
    void setKinematic(bool on);
    uint32_t constraints() const { return constraints_; }
    void setConstraints(uint32_t freezeFlags);

    /// Metres per second.
    Vector3 velocity() const;
    void setVelocity(Vector3 metresPerSecond);
    /// Radians per second about world axes.
    Vector3 angularVelocity() const;
    void setAngularVelocity(Vector3 radiansPerSecond);
    /// Velocity of a world point moving with the body.
    Vector3 pointVelocity(Vector3 worldPoint) const;

    Vector3 position() const;
    Quaternion rotation() const;
    /// Moves the body's object (a kinematic body sweeps there over the next step).
    void movePosition(Vector3 position);
    void moveRotation(Quaternion rotation);

    void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// A force given in the body's own axes.
    void addRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// A force applied at a world point: pushes and turns the body.
    void addForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);

    /// Puts the body to rest until something touches it or it is woken.
    void sleep();
    void wakeUp();
    bool isSleeping() const;
    /// Whether the body is part of the simulation now (switched on, object active).
    bool inPhysics() const;

    void onSwitchOn() override;
    void onSwitchOff() override;

  private:
    friend class PhysicsWorld;
    friend class PhysicsObjects;
    /// Adds the forces collected since the last step to the Bullet body's velocities.
    void applyPendingForces();
    void setDragValue(float& field, float perSecond);

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    uint32_t constraints_ = FreezeNone;
    Vector3 velocity_;  // kept while outside the simulation
    Vector3 angularVelocity_;
    Transient<BodyRuntime> runtime_;
};

}  // namespace ch
