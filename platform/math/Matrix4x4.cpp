/*
 * Builds, combines and inverts 4x4 transforms stored as `m[row][column]` and applied to column
 * vectors, with translation in the last column. In a product the right-hand matrix therefore acts
 * first. Both inverses return identity when the matrix is too close to singular, so callers get no
 * separate failure signal.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>

namespace ch {

// Expects a unit quaternion; another length would distort the rotation part.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 out;
    float xx = r.x * r.x, yy = r.y * r.y, zz = r.z * r.z;
    float xy = r.x * r.y, xz = r.x * r.z, yz = r.y * r.z;
    float wx = r.w * r.x, wy = r.w * r.y, wz = r.w * r.z;
    float rot[3][3] = {{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
                       {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
                       {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}};
    float sc[3] = {s.x, s.y, s.z};
    // Scaling whole columns applies the scale along the object's own axes, before the rotation.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out.m[i][j] = rot[i][j] * sc[j];
    out.m[0][3] = t.x;
    out.m[1][3] = t.y;
    out.m[2][3] = t.z;
    return out;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
    // Camera space looks along +z; clip z runs -1 (near) .. 1 (far).
    Matrix4x4 p;
    float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    float range = farZ - nearZ;
    p.m[0][0] = aspect != 0.0f ? f / aspect : f;
    p.m[1][1] = f;
    // With near 1 and far 3 these two entries are 2 and -3: depth 1 gives -1 / 1 = -1 and depth 3
    // gives 3 / 3 = 1.
    p.m[2][2] = range != 0.0f ? (farZ + nearZ) / range : 1.0f;
    p.m[2][3] = range != 0.0f ? -2.0f * farZ * nearZ / range : 0.0f;
    // Copies camera z into w, so the divide in `multiplyPoint` shrinks distant points.
    p.m[3][2] = 1.0f;
    p.m[3][3] = 0.0f;
    return p;
}

Matrix4x4 Matrix4x4::Orthographic(float halfHeight, float aspect, float nearZ, float farZ) {
    Matrix4x4 p;
    float hw = halfHeight * aspect;
    float range = farZ - nearZ;
    p.m[0][0] = hw != 0.0f ? 1.0f / hw : 1.0f;
    p.m[1][1] = halfHeight != 0.0f ? 1.0f / halfHeight : 1.0f;
    // Depth is linear here and w is not used: near 1 and far 3 give z - 2, which maps 1 to -1 and
    // 3 to 1.
    p.m[2][2] = range != 0.0f ? 2.0f / range : 1.0f;
    p.m[2][3] = range != 0.0f ? -(farZ + nearZ) / range : 0.0f;
    return p;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k)
                s += m[i][k] * o.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

Vector3 Matrix4x4::multiplyPoint(Vector3 p) const {
    Vector3 v = multiplyPoint3x4(p);
    float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    // A point with w = 0 has no finite projection, so it comes back undivided.
    if (w == 0.0f) return v;
    return v / w;
}

// Inverts the upper 3x3 through its cofactors and ignores the bottom row, so a projection matrix
// needs `inverse` instead.
Matrix4x4 Matrix4x4::inverseAffine() const {
    float a = m[0][0], b = m[0][1], c = m[0][2];
    float d = m[1][0], e = m[1][1], f = m[1][2];
    float g = m[2][0], h = m[2][1], i = m[2][2];
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    // The determinant grows with the cube of a uniform scale: 1e-7 gives about 1e-21 and yields
    // identity. NaN fails the first comparison, hence the finite test.
    if (std::fabs(det) < 1e-20f || !std::isfinite(det)) return identity();
    float inv = 1.0f / det;
    Matrix4x4 r;
    r.m[0][0] = A * inv;
    r.m[0][1] = -(b * i - c * h) * inv;
    r.m[0][2] = (b * f - c * e) * inv;
    r.m[1][0] = B * inv;
    r.m[1][1] = (a * i - c * g) * inv;
    r.m[1][2] = -(a * f - c * d) * inv;
    r.m[2][0] = C * inv;
    r.m[2][1] = -(a * h - b * g) * inv;
    r.m[2][2] = (a * e - b * d) * inv;
    Vector3 t = getPosition();
    // From p = M x + t follows x = inverse(M) p - inverse(M) t, so the new translation is the old
    // one put through the inverted 3x3 and negated.
    Vector3 it = r.multiplyVector(t);
    r.m[0][3] = -it.x;
    r.m[1][3] = -it.y;
    r.m[2][3] = -it.z;
    return r;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan with partial pivoting; used for projection matrices only.
    float a[4][8];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // The right half starts as identity and receives the same row operations; once the
            // left half is identity, the right half holds the inverse.
            a[i][j] = m[i][j];
            a[i][j + 4] = i == j ? 1.0f : 0.0f;
        }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        // The largest remaining entry is tiny, so the column has no usable pivot.
        if (std::fabs(a[pivot][col]) < 1e-20f) return identity();
        if (pivot != col)
            for (int j = 0; j < 8; ++j)
                std::swap(a[col][j], a[pivot][j]);
        float inv = 1.0f / a[col][col];
        for (int j = 0; j < 8; ++j)
            a[col][j] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            // Saved first, because the loop overwrites `a[r][col]` while later columns still need
            // the factor.
            float f = a[r][col];
            for (int j = 0; j < 8; ++j)
                a[r][j] -= f * a[col][j];
        }
    }
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = a[i][j + 4];
    return r;
}

}  // namespace ch
