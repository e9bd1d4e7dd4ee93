#pragma once

#include <vector>

#include "viewer/ShapeGeometry.h"

namespace ch {

class DebugDraw;

/// The debug-draw channel's shapes as a line list (two vertices a segment; the normals carry the
/// colour): lines as they are, spheres as three rings around their axes.
class DebugLines {
  public:
    /// Segments of each ring of a sphere.
    static constexpr int kRingSegments = 24;
    static void add(const DebugDraw& channel, std::vector<ShapeGeometry::Vertex>& out);
};

}  // namespace ch
