#pragma once

#include "platform/physics/Joint.h"

namespace ch {

/// Turns about one axis through the anchor (knees, elbows).
class HingeJoint final : public Joint {
    CH_COMPONENT(HingeJoint)
  public:
    /// Hinge axis in this object's local space.
    Vector3 axis = Vector3::right();
    /// With limits the angle about `axis`, measured from the pose the joint was built in, stays within
    /// [minAngle, maxAngle] degrees.
    bool useLimits = false;
    float minAngle = -45.0f;
    float maxAngle = 45.0f;

    /// Degrees about `axis` from the pose the joint was built in (0 while not connected).
    float angle() const;

  protected:
    void build(JointBuild& build) const override;
};

}  // namespace ch
