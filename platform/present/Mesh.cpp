/*
 * Builds indexed triangle meshes with one normal per vertex. `ellipsoid` and `limb` supply a
 * surface function to `revolve`, which samples it on a grid and joins the samples; `box` emits its
 * faces directly. Indices refer to positions within their own mesh, so `append` shifts them when
 * joining two.
 */
#include "platform/present/Mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Quaternion.h"

namespace ch {

namespace {

constexpr float kPi = 3.14159265358979f;

/// A grid of rings x segments on a surface of revolution around +y, closed at both poles:
/// `at(v, u)` gives the point and normal at latitude v in [0,1] (south to north) and longitude u.
template <typename At>
Mesh revolve(int rings, int segments, At at) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    Mesh m;
    // Both ends are included, so the first and last columns coincide at the seam. The minimum of 2
    // rings and 3 segments gives 3 x 4 = 12 vertices.
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s <= segments; ++s) {
            Vector3 p, n;
            at(static_cast<float>(r) / static_cast<float>(rings),
               static_cast<float>(s) / static_cast<float>(segments), p, n);
            m.vertices.push_back(p);
            m.normals.push_back(n);
        }
    const auto stride = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // `b` lies one row north of `a`. Going east first and then north winds the triangles
            // to face outwards.
            uint32_t a = r * stride + s, b = a + stride;
            m.indices.insert(m.indices.end(), {a, a + 1, b, a + 1, b + 1, b});
        }
    return m;
}

}  // namespace

Mesh Mesh::ellipsoid(Vector3 centre, Vector3 radii, int rings, int segments) {
    return revolve(rings, segments, [&](float v, float u, Vector3& p, Vector3& n) {
        // v = 0.5, u = 0.25 gives latitude 0 and longitude pi/2, the +x direction.
        float lat = (v - 0.5f) * kPi, lon = u * 2.0f * kPi;
        Vector3 unit{std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
        p = centre + Vector3::Scale(unit, radii);
        // The normal of an ellipsoid divides by the semi-axes.
        Vector3 g{unit.x / std::max(radii.x, 1e-6f), unit.y / std::max(radii.y, 1e-6f),
                  unit.z / std::max(radii.z, 1e-6f)};
        n = g.normalized();
    });
}

Mesh Mesh::limb(Vector3 from, Vector3 to, float radiusFrom, float radiusTo, int rings, int segments) {
    const Vector3 axis = to - from;
    const float length = axis.magnitude();
    // Ends that nearly coincide have no usable axis, so dividing by the length is avoided and +y
    // is kept.
    const Quaternion turn =
        length > 1e-6f ? Quaternion::FromToRotation(Vector3::up(), axis / length) : Quaternion::identity();
    // Half the rings round each end cap; the body between them is a straight taper.
    const int half = std::max(rings, 2) / 2 + 1;
    // With rings = 8, half is 5 and the grid has 10 rows: 0 to 4 round the `from` end, 5 to 9 the
    // `to` end. Rows 4 and 5 are both equators, and the strip joining them forms the body.
    return revolve(2 * half - 1, segments, [&](float v, float u, Vector3& p, Vector3& n) {
        // Recovers the row number from v; rounding absorbs float error that truncation could turn
        // into the previous row.
        const int ring = static_cast<int>(std::lround(v * static_cast<float>(2 * half - 1)));
        const bool top = ring >= half;
        const float capT = top ? static_cast<float>(ring - half) / static_cast<float>(half - 1)
                               : static_cast<float>(ring) / static_cast<float>(half - 1);
        const float lat = top ? capT * 0.5f * kPi : (capT - 1.0f) * 0.5f * kPi;
        const float radius = top ? radiusTo : radiusFrom;
        const float lon = u * 2.0f * kPi;
        Vector3 unit{std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
        Vector3 base = top ? Vector3{0.0f, length, 0.0f} : Vector3::zero();
        p = from + turn * (base + unit * radius);
        n = turn * unit;
    });
}

Mesh Mesh::box(Vector3 centre, Vector3 size) {
    Mesh m;
    const Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int a = 0; a < 3; ++a)
        for (float sign : {1.0f, -1.0f}) {
            const Vector3 n = axes[a] * sign;
            // Only u takes the sign, which keeps u x v = n on both sides: for -x, u is -y and v is
            // +z. Flipping both would turn the negative faces inwards.
            const Vector3 u = axes[(a + 1) % 3] * sign, v = axes[(a + 2) % 3];
            // Corners are not shared between faces because each face needs its own normal, which
            // makes 24 vertices.
            const auto first = static_cast<uint32_t>(m.vertices.size());
            for (auto [su, sv] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
                Vector3 corner = n + u * su + v * sv;
                m.vertices.push_back(centre + Vector3::Scale(corner, h));
                m.normals.push_back(n);
            }
            m.indices.insert(m.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    return m;
}

void Mesh::append(const Mesh& other) {
    // Taken before the insert: with 24 vertices present, the other mesh's index 2 becomes 26.
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    for (uint32_t i : other.indices)
        indices.push_back(base + i);
}

}  // namespace ch
