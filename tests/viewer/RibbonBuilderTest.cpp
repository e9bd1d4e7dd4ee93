/*
 * Turns a three-point LineRenderer into triangles that face a given eye point, and checks their
 * count, placing, width, colour and facing. Vertices are appended to the caller's list, which is
 * why it is cleared between the two calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/present/LineRenderer.h"
#include "viewer/RibbonBuilder.h"

namespace ch {
namespace {

TEST(RibbonBuilderTest, RibbonFacesTheEyeAndRunsFromStartToEndWidthAndColour) {
    World world;
    SceneObject& o = world.createObject("Web");
    o.transform().setPosition({0, 10, 0});
    LineRenderer& line = o.addComponent<LineRenderer>();
    line.useWorldSpace = false;
    line.startWidth = 0.2f;
    line.endWidth = 1.0f;
    line.startColor = Color::red();
    line.endColor = Color::blue();
    // The points are local to an object at y = 10. The first two vertices lie evenly about the
    // line, so their y values add up to 20.
    line.setPositions({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    const Vector3 eye{5, 10, -20};

    std::vector<RibbonBuilder::Vertex> v;
    RibbonBuilder::add(line, eye, v);
    ASSERT_EQ(v.size(), 12u);  // two segments of two triangles
    // Local points are placed by the object; across the ribbon it is as wide as the line there.
    EXPECT_NEAR(Vector3::Distance(v[0].position, v[1].position), 0.2f, 1e-5f);
    EXPECT_NEAR(v[0].position.y + v[1].position.y, 20.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(v[8].position, v[11].position), 1.0f, 1e-5f);
    EXPECT_EQ(v[0].color, Color::red());
    EXPECT_EQ(v[8].color, Color::blue());
    // The absolute value accepts either winding. The 0.05 margin lets a triangle lean about 18
    // degrees from the line of sight.
    for (size_t t = 0; t < v.size(); t += 3) {
        Vector3 n = Vector3::Cross(v[t + 1].position - v[t].position, v[t + 2].position - v[t].position);
        EXPECT_NEAR(std::fabs(Vector3::Dot(n.normalized(), (eye - v[t].position).normalized())), 1.0f, 0.05f);
    }

    // One point makes no segment, so nothing is added.
    line.setPositionCount(1);
    v.clear();
    RibbonBuilder::add(line, eye, v);
    EXPECT_TRUE(v.empty());
}

}  // namespace
}  // namespace ch
