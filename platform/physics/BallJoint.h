#pragma once

#include "platform/physics/Joint.h"

namespace ch {

/// Holds the anchor of both bodies at one point; the bodies turn freely about it (rope bones).
class BallJoint final : public Joint {
    CH_COMPONENT(BallJoint)
  protected:
    std::unique_ptr<btTypedConstraint> build(btRigidBody& a, btRigidBody& b, const btVector3& pivotA,
                                             const btVector3& pivotB, const btQuaternion& toB) const override;
};

}  // namespace ch
