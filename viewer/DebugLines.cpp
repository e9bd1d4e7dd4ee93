/*
 * Flattens the debug channel into vertex pairs for a line-list draw, appending to what the caller
 * has gathered. A line gives two vertices; any other kind is drawn as a sphere of 3 rings with 24
 * segments, 144 vertices.
 */
#include "viewer/DebugLines.h"

#include <cmath>

#include "platform/present/DebugDraw.h"

namespace ch {

void DebugLines::add(const DebugDraw& channel, std::vector<ShapeGeometry::Vertex>& out) {
    for (const DebugDraw::Shape& s : channel.shapes()) {
        const Vector3 colour{s.color.r, s.color.g, s.color.b};
        if (s.kind == DebugDraw::Shape::Kind::Line) {
            out.push_back({s.from, colour});
            out.push_back({s.to, colour});
            continue;
        }
        const Vector3 axes[3][2] = {{Vector3::right(), Vector3::up()},
                                    {Vector3::up(), Vector3::forward()},
                                    {Vector3::forward(), Vector3::right()}};
        for (const auto& axis : axes) {
            // Points lie 15 degrees apart, and point 24 lands back on point 0 up to rounding,
            // which closes the ring.
            auto at = [&](int i) {
                const float a = 2.0f * Mathf::PI * static_cast<float>(i) / kRingSegments;
                return s.from + (axis[0] * std::cos(a) + axis[1] * std::sin(a)) * s.radius;
            };
            for (int i = 0; i < kRingSegments; ++i) {
                out.push_back({at(i), colour});
                out.push_back({at(i + 1), colour});
            }
        }
    }
}

}  // namespace ch
