#pragma once

#include "platform/math/Vector3.h"

namespace ch {

/// Plane of points p with dot(normal, p) + distance = 0. The normal points to the positive side.
struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0.0f;

    constexpr Plane() = default;
    constexpr Plane(Vector3 n, float d) : normal(n), distance(d) {}
    /// Plane through a point; the normal is normalised (a zero normal gives the up plane).
    static Plane FromNormalAndPoint(Vector3 normal, Vector3 point) {
        Vector3 n = normal.normalized();
        if (n.sqrMagnitude() == 0.0f) n = Vector3::up();
        return {n, -Vector3::Dot(n, point)};
    }
    /// Plane through three points, normal by the left-hand rule of a -> b -> c.
    static Plane FromPoints(Vector3 a, Vector3 b, Vector3 c) {
        return FromNormalAndPoint(Vector3::Cross(b - a, c - a), a);
    }

    float getDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    bool getSide(Vector3 p) const { return getDistanceToPoint(p) > 0.0f; }
    Plane flipped() const { return {-normal, -distance}; }
};

}  // namespace ch
