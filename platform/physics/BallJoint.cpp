#include "platform/physics/BallJoint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsRuntime.h"

namespace ch {

void BallJoint::build(JointBuild& build) const {
    const btVector3& pivotA = build.pivotA;
    // Bullet's point-to-point joint solves along world axes, which couples badly for a light bob on a
    // long arm (a rope bone): its swing period comes out wrong. A six-axis joint with its first axis
    // along the arm and every rotation free holds the same point and solves the axes apart.
    btVector3 x = -pivotA, y, z;
    if (x.length2() < 1e-12f) x = btVector3(1, 0, 0);
    x.normalize();
    btPlaneSpace1(x, y, z);
    btMatrix3x3 basisA(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
    btTransform frameA(basisA, pivotA);
    btTransform frameB(btMatrix3x3(build.toB) * basisA, build.pivotB);
    auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(build.a, build.b, frameA, frameB);
    joint->setLinearLowerLimit(btVector3(0, 0, 0));
    joint->setLinearUpperLimit(btVector3(0, 0, 0));
    joint->setAngularLowerLimit(btVector3(1, 1, 1));  // lower above upper: free
    joint->setAngularUpperLimit(btVector3(-1, -1, -1));
    build.constraint = std::move(joint);
}

}  // namespace ch
