#include <gtest/gtest.h>

#include <vector>

#include "platform/present/DebugDraw.h"
#include "support/TestWorld.h"
#include "viewer/DebugLines.h"

namespace ch {
namespace {

/// Draws one line every frame, as a "show detectors" flag does.
class LineDrawer : public Component {
    CH_COMPONENT(LineDrawer)
  public:
    void onFrame() override { world().debugDraw().line({1, 2, 3}, {4, 5, 6}, Color::yellow()); }
};

TEST(DebugLines, AComponentsDebugLineReachesTheViewersDrawList) {
    test::TestWorld t;
    t.build([](World& w) { w.createObject("Drawer").addComponent<LineDrawer>(); });
    std::vector<ShapeGeometry::Vertex> v;

    // Until the viewer's key opens the channel there is nothing to draw.
    t.step();
    DebugLines::add(t->debugDraw(), v);
    EXPECT_TRUE(v.empty());

    t->debugDraw().setListening(true);
    t.step();
    DebugLines::add(t->debugDraw(), v);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].position, (Vector3{1, 2, 3}));
    EXPECT_EQ(v[1].position, (Vector3{4, 5, 6}));
    EXPECT_EQ(v[0].normal, (Vector3{1, 1, 0}));

    // Each frame's line replaces the last one's.
    t.step();
    v.clear();
    DebugLines::add(t->debugDraw(), v);
    EXPECT_EQ(v.size(), 2u);
}

TEST(DebugLines, ASphereIsThreeRingsOfItsRadius) {
    DebugDraw d;
    d.setListening(true);
    d.sphere({0, 10, 0}, 2.0f, Color::cyan());
    std::vector<ShapeGeometry::Vertex> v;
    DebugLines::add(d, v);
    ASSERT_EQ(v.size(), 3u * 2u * DebugLines::kRingSegments);
    for (const auto& vertex : v)
        EXPECT_NEAR(Vector3::Distance(vertex.position, {0, 10, 0}), 2.0f, 1e-4f);
}

}  // namespace
}  // namespace ch
