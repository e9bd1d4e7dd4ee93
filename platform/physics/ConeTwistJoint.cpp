/*
 * Turns the twist and swing axes into a perpendicular frame on each body and gives Bullet a
 * cone-twist constraint limited in radians.
 */
#include "platform/physics/ConeTwistJoint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsRuntime.h"

namespace ch {

void ConeTwistJoint::build(JointBuild& build) const {
    Vector3 tx = twistAxis.normalized();
    if (tx == Vector3::zero()) return;
    Vector3 ty = Vector3::ProjectOnPlane(swingAxis, tx).normalized();
    if (ty == Vector3::zero()) {
        // swingAxis is zero or parallel to the twist axis, so any perpendicular serves.
        btVector3 u, v;
        btPlaneSpace1(toBt(tx), u, v);
        ty = fromBt(u);
    }
    Vector3 tz = Vector3::Cross(tx, ty);
    // Bullet twists about the frames' x axes and swings about their z (span 1) and y (span 2) axes.
    btMatrix3x3 basisA(tx.x, ty.x, tz.x, tx.y, ty.y, tz.y, tx.z, ty.z, tz.z);
    btTransform frameA(basisA, build.pivotA);
    // The same axes turned by toB, so both frames line up in the build pose and the limits count
    // from there.
    btTransform frameB(btMatrix3x3(build.toB) * basisA, build.pivotB);
    auto joint = std::make_unique<btConeTwistConstraint>(build.a, build.b, frameA, frameB);
    joint->setLimit(swingSpan1 * Mathf::Deg2Rad, swingSpan2 * Mathf::Deg2Rad, twistSpan * Mathf::Deg2Rad);
    build.constraint = std::move(joint);
}

}  // namespace ch
