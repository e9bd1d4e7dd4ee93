#include "platform/physics/BallJoint.h"

#include <btBulletDynamicsCommon.h>

namespace ch {

std::unique_ptr<btTypedConstraint> BallJoint::build(btRigidBody& a, btRigidBody& b, const btVector3& pivotA,
                                                    const btVector3& pivotB, const btQuaternion&) const {
    return std::make_unique<btPoint2PointConstraint>(a, b, pivotA, pivotB);
}

}  // namespace ch
