#pragma once

#include <vector>

#include "viewer/ShapeGeometry.h"

namespace ch {

class LineRenderer;

/// A line renderer's polyline as a flat ribbon turned towards the eye, its width and colour running
/// from the start values to the end values. The vertices' normals carry the colour.
class RibbonBuilder {
  public:
    static void add(const LineRenderer& line, Vector3 eye, std::vector<ShapeGeometry::Vertex>& out);
};

}  // namespace ch
