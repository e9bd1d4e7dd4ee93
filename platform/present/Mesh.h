#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Vector3.h"

namespace ch {

/// A triangle mesh a renderer draws, in its object's space: vertices with their normals (one per
/// vertex, smooth shading) and triangles as index triples, counter-clockwise seen from outside.
/// Shared read-only between renderers (`std::shared_ptr<const Mesh>`).
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<uint32_t> indices;

    size_t triangleCount() const { return indices.size() / 3; }

    // Generated shapes. `rings` and `segments` set the smoothness; below 2 and 3 they are raised.
    /// An ellipsoid of the given semi-axes around `centre`.
    static Mesh ellipsoid(Vector3 centre, Vector3 radii, int rings = 8, int segments = 12);
    static Mesh sphere(Vector3 centre, float radius, int rings = 8, int segments = 12) {
        return ellipsoid(centre, {radius, radius, radius}, rings, segments);
    }
    /// A limb: a capsule from `from` to `to`, its radius tapering from `radiusFrom` to `radiusTo`.
    static Mesh limb(Vector3 from, Vector3 to, float radiusFrom, float radiusTo, int rings = 8,
                     int segments = 12);
    /// A box of `size` around `centre`, with flat faces.
    static Mesh box(Vector3 centre, Vector3 size);

    /// Appends another mesh's triangles (a part made of several shapes).
    void append(const Mesh& other);
};

}  // namespace ch
