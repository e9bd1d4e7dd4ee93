#pragma once

#include <cmath>

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace ch {

// Conversions between our math types and Bullet's (same axes and rotation convention).

inline btVector3 toBt(Vector3 v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 fromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
/// A surface normal from Bullet. Rotated shapes give rounding noise of either sign (1e-7 or so) in
/// components that are really zero; game rules that test a component's sign would flicker on it, so
/// such components are made exactly zero.
inline Vector3 cleanNormal(Vector3 v) {
    constexpr float kNoise = 1e-5f;
    Vector3 n = v;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(n[i]) < kNoise) n[i] = 0.0f;
    Vector3 unit = n.normalized();
    return unit == Vector3::zero() ? v : unit;
}
inline Vector3 normalFromBt(const btVector3& v) {
    return cleanNormal(fromBt(v));
}
inline btQuaternion toBt(Quaternion q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion fromBt(const btQuaternion& q) {
    return Quaternion(q.x(), q.y(), q.z(), q.w());
}
inline btTransform toBt(Vector3 p, Quaternion q) {
    return btTransform(toBt(q), toBt(p));
}

/// Bit-for-bit the same value (our == allows for rounding, which would let slow motion go unseen).
inline bool sameExactly(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool sameExactly(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

inline Vector3 absVector(Vector3 v) {
    return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
}

}  // namespace ch
