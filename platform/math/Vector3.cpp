/*
 * Holds the vector operations that need several steps: damped following, turning and building a
 * perpendicular pair. Turning works on unit directions and lengths separately and rotates through
 * Quaternion::AngleAxis, which takes degrees, so radians are converted first. The velocity passed
 * to SmoothDamp is the caller's state and must be carried from one call to the next.
 */
#include "platform/math/Vector3.h"

#include "platform/math/Quaternion.h"

namespace ch {

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) and stays stable for long frames: x = 1 gives 0.368.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 originalTarget = target;
    // Capping the distance limits the speed. With maxSpeed 10 and smoothTime 0.5, a target 20
    // units away is treated as 5 away. The real target was saved above for the overshoot test.
    change = ClampMagnitude(change, maxSpeed * smoothTime);
    target = current - change;
    Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 out = target + (change + temp) * decay;
    // Never overshoot the target.
    if (Dot(originalTarget - current, out - originalTarget) > 0.0f) {
        out = originalTarget;
        // Leftover speed would carry the next call past the target.
        velocity = Vector3{};
    }
    return out;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float ma = a.magnitude(), mb = b.magnitude();
    // A near-zero vector has no direction to turn, so blend in a straight line.
    if (ma < 1e-6f || mb < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 na = a / ma, nb = b / mb;
    float d = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(d);
    float len = ma + (mb - ma) * t;
    if (theta < 1e-5f) return LerpUnclamped(na, nb, t).normalized() * len;
    Vector3 axis = Cross(na, nb);
    if (axis.sqrMagnitude() < 1e-12f) {
        // Opposite directions: turn about any perpendicular.
        axis = Cross(na, std::fabs(na.y) < 0.99f ? Vector3::up() : Vector3::right());
    }
    // Forward of length 1 to right of length 3 at t = 0.5 turns 45 degrees and has length 2.
    Quaternion q = Quaternion::AngleAxis(theta * t * Mathf::Rad2Deg, axis);
    return (q * na) * len;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float mc = current.magnitude(), mt = target.magnitude();
    if (mc < 1e-6f || mt < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 nc = current / mc, nt = target / mt;
    float theta = std::acos(Mathf::Clamp(Dot(nc, nt), -1.0f, 1.0f));
    float len = Mathf::MoveTowards(mc, mt, maxMagnitudeDelta);
    if (theta < 1e-6f) return nt * len;
    // Direction and length have separate limits, and the turn stops at the target direction.
    float step = std::fmin(theta, maxRadiansDelta);
    Vector3 axis = Cross(nc, nt);
    if (axis.sqrMagnitude() < 1e-12f)
        axis = Cross(nc, std::fabs(nc.y) < 0.99f ? Vector3::up() : Vector3::right());
    return (Quaternion::AngleAxis(step * Mathf::Rad2Deg, axis) * nc) * len;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal = normal.normalized();
    if (normal.sqrMagnitude() == 0.0f) normal = Vector3::up();
    // The normal must be unit length and final before the tangent is flattened against it.
    tangent = ProjectOnPlane(tangent, normal).normalized();
    if (tangent.sqrMagnitude() == 0.0f)
        tangent = Cross(normal, std::fabs(normal.y) < 0.99f ? up() : right()).normalized();
}

}  // namespace ch
