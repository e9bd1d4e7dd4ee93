#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/present/Color.h"

namespace ch {

class TriangleMesh;
struct Mesh;

/// Triangle lists (position and normal per vertex) of the unit shapes of `ShapeDraw`.
class ShapeGeometry {
  public:
    struct Vertex {
        Vector3 position;
        Vector3 normal;
    };
    /// A vertex of the unlit, see-through things (ribbons, particles): position and colour with alpha.
    struct ColorVertex {
        Vector3 position;
        Color color;
    };

    static std::vector<Vertex> cube();
    static std::vector<Vertex> sphere(int rings = 12, int segments = 20);
    static std::vector<Vertex> cylinder(int segments = 20);
    /// Flat-shaded: each triangle with its face normal.
    static std::vector<Vertex> mesh(const TriangleMesh& mesh);
    /// Smooth-shaded: each corner with its vertex's normal (a vertex without one gets the face's).
    static std::vector<Vertex> mesh(const Mesh& mesh);
};

}  // namespace ch
