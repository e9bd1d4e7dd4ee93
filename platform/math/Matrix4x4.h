#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace ch {

/// Affine or projective 4x4 matrix, row-major, acting on column vectors.
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
    static Matrix4x4 Orthographic(float halfHeight, float aspect, float nearZ, float farZ);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 multiplyPoint3x4(Vector3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    Vector3 multiplyVector(Vector3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    /// Full projective multiply with the perspective divide (w of zero leaves the point undivided).
    Vector3 multiplyPoint(Vector3 p) const;
    /// Inverse of an affine matrix; a singular one inverts to identity rather than to infinities.
    Matrix4x4 inverseAffine() const;
    Matrix4x4 inverse() const;
    Vector3 getPosition() const { return {m[0][3], m[1][3], m[2][3]}; }
};

}  // namespace ch
