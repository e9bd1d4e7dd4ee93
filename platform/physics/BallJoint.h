#pragma once

#include "platform/physics/Joint.h"

namespace ch {

/// Holds the anchor of both bodies at one point; the bodies turn freely about it (rope bones).
class BallJoint final : public Joint {
    CH_COMPONENT(BallJoint)
  protected:
    void build(JointBuild& build) const override;
};

}  // namespace ch
