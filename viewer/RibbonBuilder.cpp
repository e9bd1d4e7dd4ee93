#include "viewer/RibbonBuilder.h"

#include "platform/core/SceneObject.h"
#include "platform/present/LineRenderer.h"

namespace ch {

void RibbonBuilder::add(const LineRenderer& line, Vector3 eye, std::vector<ShapeGeometry::Vertex>& out) {
    const std::vector<Vector3>& local = line.positions();
    const size_t n = local.size();
    if (n < 2) return;
    std::vector<Vector3> p(n);
    for (size_t i = 0; i < n; ++i)
        p[i] = line.useWorldSpace ? local[i] : line.transform().transformPoint(local[i]);

    std::vector<ShapeGeometry::Vertex> left(n), right(n);
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const float width = line.startWidth + (line.endWidth - line.startWidth) * t;
        const Color c = Color::Lerp(line.startColor, line.endColor, t);
        const Vector3 tangent = p[i < n - 1 ? i + 1 : i] - p[i > 0 ? i - 1 : i];
        Vector3 side = Vector3::Cross(tangent, eye - p[i]).normalized();
        // Seen end-on the ribbon has no good side; any perpendicular keeps it visible as a dot.
        if (side.sqrMagnitude() == 0.0f) side = Vector3::Cross(tangent, Vector3::up()).normalized();
        const Vector3 half = side * (width * 0.5f);
        const Vector3 colour{c.r, c.g, c.b};
        left[i] = {p[i] - half, colour};
        right[i] = {p[i] + half, colour};
    }
    for (size_t i = 0; i + 1 < n; ++i)
        for (const auto& v : {left[i], right[i], right[i + 1], left[i], right[i + 1], left[i + 1]})
            out.push_back(v);
}

}  // namespace ch
