#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Transient.h"

namespace ch {

class PhysicsWorld;
class RigidBody;
struct JointBuild;
struct JointRuntime;

/// Base of the joints: ties the rigid body on its object to `connectedBody`, or to a fixed point in
/// the world when that is empty.
///
/// The settings below are read when the joint is built: when it is switched on (created, enabled or
/// its object activated), when `connectedBody` is changed, and when one of its bodies comes back into
/// the simulation. The connected side's anchor is then taken from the two bodies' poses at that moment,
/// so the joint holds the bodies as they stand. While a body is missing or switched off the joint holds
/// nothing.
class Joint : public Component {
  public:
    bool hasSteps() const override { return false; }
    Joint();
    Joint(const Joint&);
    ~Joint() override;

    /// The other body; empty ties this body to the world.
    Ref<RigidBody> connectedBody;
    /// Pivot in this object's local space (metres, scaled with the object).
    Vector3 anchor;
    /// Whether the two bodies still collide with each other.
    bool enableCollision = false;

    /// The constraint is in the simulation now.
    bool isConnected() const;

    void onSwitchOn() override;
    void onSwitchOff() override;

  protected:
    /// Builds the constraint between the two bodies of `build` (the engine's own joints only:
    /// `JointBuild` is internal to the physics).
    virtual void build(JointBuild& build) const = 0;
    /// The engine-side state (the constraint while connected).
    const JointRuntime& runtime() const { return *runtime_; }

  private:
    friend class PhysicsWorld;
    Transient<JointRuntime> runtime_;
};

}  // namespace ch
