#include "platform/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsRuntime.h"

namespace ch {

void HingeJoint::build(JointBuild& build) const {
    Vector3 n = axis.normalized();
    if (n == Vector3::zero()) return;
    // Bullet hinges turn about the frames' z axes; both frames come from the current pose, so the
    // hinge starts at angle 0.
    btVector3 z = toBt(n), x, y;
    btPlaneSpace1(z, x, y);
    btMatrix3x3 basisA(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
    btTransform frameA(basisA, build.pivotA);
    btTransform frameB(btMatrix3x3(build.toB) * basisA, build.pivotB);
    auto hinge = std::make_unique<btHingeConstraint>(build.a, build.b, frameA, frameB);
    if (useLimits) hinge->setLimit(minAngle * Mathf::Deg2Rad, maxAngle * Mathf::Deg2Rad);
    build.constraint = std::move(hinge);
}

float HingeJoint::angle() const {
    auto* hinge = static_cast<btHingeConstraint*>(runtime().constraint.get());
    return hinge ? hinge->getHingeAngle() * Mathf::Rad2Deg : 0.0f;
}

}  // namespace ch
