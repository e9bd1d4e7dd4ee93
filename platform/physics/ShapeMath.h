#pragma once

#include "platform/math/Vector3.h"

namespace ch::shape_math {

// Closest-point helpers for the colliders' `closestPoint`.

inline Vector3 closestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    if (len2 < 1e-12f) return a;
    float t = Vector3::Dot(p - a, ab) / len2;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return a + ab * t;
}

/// Closest point of a solid capsule (segment a-b, radius r) to p; p itself inside.
inline Vector3 closestOnCapsule(Vector3 a, Vector3 b, float r, Vector3 p) {
    Vector3 q = closestOnSegment(a, b, p);
    Vector3 d = p - q;
    float len = d.magnitude();
    if (len <= r || len < 1e-9f) return p;
    return q + d * (r / len);
}

/// Closest point of triangle abc to p (Ericson, Real-Time Collision Detection 5.1.5).
inline Vector3 closestOnTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 p) {
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    Vector3 bp = p - b;
    float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float sum = va + vb + vc;
    if (sum == 0.0f) return a;
    float v = vb / sum, w = vc / sum;
    return a + ab * v + ac * w;
}

}  // namespace ch::shape_math
