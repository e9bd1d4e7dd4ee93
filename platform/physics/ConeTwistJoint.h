#pragma once

#include "platform/physics/Joint.h"

namespace ch {

/// A ball joint whose swing stays inside a cone around `twistAxis` and whose twist about that axis is
/// limited (shoulders, hips, spine of the ragdolls). Limits are half-angles in degrees, measured from
/// the pose the joint was built in.
class ConeTwistJoint final : public Joint {
    CH_COMPONENT(ConeTwistJoint)
  public:
    /// Axis of the cone in this object's local space.
    Vector3 twistAxis = Vector3::right();
    /// Swing about the axis perpendicular to `twistAxis` and `swingAxis`.
    float swingSpan1 = 45.0f;
    /// Swing about `swingAxis`.
    float swingSpan2 = 45.0f;
    float twistSpan = 45.0f;
    /// Second frame axis, perpendicular to `twistAxis` (made so when it is not).
    Vector3 swingAxis = Vector3::up();

  protected:
    void build(JointBuild& build) const override;
};

}  // namespace ch
