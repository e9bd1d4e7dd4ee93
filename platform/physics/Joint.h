#pragma once

#include <memory>

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Transient.h"

namespace ch {

class PhysicsWorld;
class RigidBody;

/// Engine-side state of a switched-on joint.
struct JointRuntime {
    PhysicsWorld* world = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    RigidBody* body = nullptr;  // the bodies the constraint was built for
    RigidBody* connected = nullptr;
};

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
    Joint() = default;
    Joint(const Joint&) = default;
    ~Joint() override;

    /// The other body; empty ties this body to the world.
    Ref<RigidBody> connectedBody;
    /// Pivot in this object's local space (metres, scaled with the object).
    Vector3 anchor;
    /// Whether the two bodies still collide with each other.
    bool enableCollision = false;

    /// The constraint is in the simulation now.
    bool isConnected() const { return runtime_->constraint != nullptr; }

    void onSwitchOn() override;
    void onSwitchOff() override;

  protected:
    /// Builds the constraint between two Bullet bodies; `pivotA` and `pivotB` are the pivot in each
    /// body's frame and `toB` turns directions of body A's frame into body B's.
    virtual std::unique_ptr<btTypedConstraint> build(btRigidBody& a, btRigidBody& b, const btVector3& pivotA,
                                                     const btVector3& pivotB,
                                                     const btQuaternion& toB) const = 0;
    btTypedConstraint* constraint() const { return runtime_->constraint.get(); }

  private:
    friend class PhysicsWorld;
    Transient<JointRuntime> runtime_;
};

}  // namespace ch
