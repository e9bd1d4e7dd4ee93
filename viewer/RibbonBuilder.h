#pragma once

#include <cstddef>
#include <vector>

#include "viewer/ShapeGeometry.h"

namespace ch {

class LineRenderer;

/// A polyline as a flat ribbon turned towards the eye, each point with its own width and colour.
class RibbonBuilder {
  public:
    using Vertex = ShapeGeometry::ColorVertex;
    struct Point {
        Vector3 position;
        float width;  // m across
        Color color;
    };

    /// A line renderer's ribbon: its width and colour run from the start values to the end values.
    static void add(const LineRenderer& line, Vector3 eye, std::vector<Vertex>& out);

    /// The ribbon through the `count` points that `at(i)` gives (two triangles a segment); nothing
    /// for fewer than two points.
    template <class At>
    static void add(size_t count, At&& at, Vector3 eye, std::vector<Vertex>& out) {
        if (count < 2) return;
        Point previous = at(0), here = previous, next = at(1);
        Edge last = edge(previous, here, next, eye);
        for (size_t i = 1; i < count; ++i) {
            previous = here;
            here = next;
            if (i + 1 < count) next = at(i + 1);
            const Edge e = edge(previous, here, next, eye);
            for (const Vertex& v : {last.left, last.right, e.right, last.left, e.right, e.left})
                out.push_back(v);
            last = e;
        }
    }

  private:
    struct Edge {
        Vertex left, right;
    };
    /// The ribbon's two corners at `here`, across the direction from `previous` to `next`.
    static Edge edge(const Point& previous, const Point& here, const Point& next, Vector3 eye);
};

}  // namespace ch
