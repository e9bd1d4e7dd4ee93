/*
 * Works out the corners of a ribbon and feeds line renderers into the shared template, which asks
 * for one point at a time. Positions reach it in world space, as the eye's position is.
 */
#include "viewer/RibbonBuilder.h"

#include "platform/core/SceneObject.h"
#include "platform/present/LineRenderer.h"

namespace ch {

RibbonBuilder::Edge RibbonBuilder::edge(const Point& previous, const Point& here, const Point& next,
                                        Vector3 eye) {
    const Vector3 tangent = next.position - previous.position;
    // The cross product is at right angles to both the line and the sight line, so the ribbon
    // shows its full width to the eye.
    Vector3 side = Vector3::Cross(tangent, eye - here.position).normalized();
    // Seen end-on the ribbon has no good side; any perpendicular keeps it visible as a dot.
    if (side.sqrMagnitude() == 0.0f) side = Vector3::Cross(tangent, Vector3::up()).normalized();
    const Vector3 half = side * (here.width * 0.5f);
    return {{here.position - half, here.color}, {here.position + half, here.color}};
}

void RibbonBuilder::add(const LineRenderer& line, Vector3 eye, std::vector<Vertex>& out) {
    const std::vector<Vector3>& local = line.positions();
    const size_t n = local.size();
    add(
        n,
        [&](size_t i) {
            // Goes by the point's index and not by length along the line: the second of 5 points
            // gets 0.25 however far away it lies. The check avoids dividing by zero for a single
            // point.
            const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
            return Point{line.useWorldSpace ? local[i] : line.transform().transformPoint(local[i]),
                         line.startWidth + (line.endWidth - line.startWidth) * t,
                         Color::Lerp(line.startColor, line.endColor, t)};
        },
        eye, out);
}

}  // namespace ch
