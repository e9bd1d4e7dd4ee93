/*
 * A plain value type of three floats whose operations return new vectors, apart from the compound
 * assignments, normalize() and the reference parameters of a few helpers. Degenerate input gives a
 * defined result instead of infinities: dividing by zero, normalising a tiny vector or projecting
 * onto one yields zero. Code that needs a direction therefore checks for a zero vector after
 * normalising. Equality is a tolerance test, so it suits positions better than detecting tiny
 * motion.
 */
#pragma once

#include <cmath>

#include "platform/math/Mathf.h"

namespace ch {

/// 3D vector. Right = +x, up = +y, forward = +z.
struct Vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    /// Division by zero gives zero rather than infinities.
    Vector3 operator/(float s) const { return s != 0.0f ? Vector3{x / s, y / s, z / s} : Vector3{}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // Goes through operator/, so a zero divisor clears the vector here too.
    Vector3& operator/=(float s) { return *this = *this / s; }
    /// Positions are equal when their squared distance is below 1e-10.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    // A shift of 0.000005 does not count as different, while a vector holding NaN differs even
    // from itself.
    bool operator!=(Vector3 o) const { return !(*this == o); }
    // Indices are not range checked: anything other than 0 or 1 selects z.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Vectors shorter than 1e-5 normalise to zero.
    Vector3 normalized() const {
        float m = magnitude();
        // A NaN length fails this comparison as well and gives zero.
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    void normalize() { *this = normalized(); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the arguments negates the result: up x forward = right. Parallel
    // inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // No clamp, so t outside 0 to 1 extrapolates. At t = 1 rounding may leave the result slightly
    // off b.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Min(Vector3 a, Vector3 b) {
        // fmin ignores a NaN when the other operand is a number, so growing bounds with Min and
        // Max skips NaN components.
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        // Returning the target itself lets repeated steps arrive exactly: 0 towards 10 by 3 gives
        // 3, 6, 9, 10.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float sq = v.sqrMagnitude();
        // Squares are compared first, so the root is taken only when shortening. (3, 4, 0) limited
        // to 2 is scaled by 0.4 to (1.2, 1.6, 0). An infinite limit leaves v alone, which
        // SmoothDamp's default relies on.
        if (sq > maxLength * maxLength && sq > 0.0f) return v * (maxLength / std::sqrt(sq));
        return v;
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = Dot(onNormal, onNormal);
        if (sq < 1e-15f) return {};
        // Dividing by the squared length means onNormal need not be unit: (2, 3, 0) onto (0, 2, 0)
        // gives (0, 3, 0).
        return onNormal * (Dot(v, onNormal) / sq);
    }
    // A near-zero normal projects to zero, so v comes back unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    // The normal must be unit length, as nothing divides by it: (1, -1, 0) against up gives (1, 1,
    // 0).
    static Vector3 Reflect(Vector3 dir, Vector3 normal) { return dir - normal * (2.0f * Dot(normal, dir)); }
    /// Unsigned angle in degrees; 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to) {
        float den = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (den < 1e-15f) return 0.0f;
        // Rounding can take the cosine of parallel vectors past 1, and acos would then return NaN.
        float c = Mathf::Clamp(Dot(from, to) / den, -1.0f, 1.0f);
        return std::acos(c) * Mathf::Rad2Deg;
    }
    /// Angle with the sign of the rotation about `axis` (left-hand rule, as yaw: +90 turns forward to right).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float a = Angle(from, to);
        // The axis supplies just the sign; the size is the full angle between the vectors, not the
        // angle projected around the axis. A zero product, as for opposite vectors, counts as
        // positive.
        float s = Dot(axis, Cross(from, to));
        return s < 0.0f ? -a : a;
    }
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = Mathf::Infinity);
    /// Spherical interpolation of directions, interpolating the length too.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    // The turn limit is in radians, unlike Quaternion::RotateTowards, which takes degrees.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    // Overwrites both arguments. The normal keeps its direction and the tangent is bent to fit it.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);
};

inline constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

}  // namespace ch
