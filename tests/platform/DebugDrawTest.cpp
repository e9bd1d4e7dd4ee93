/*
 * Checks which debug shapes the world's draw channel keeps and for how long. A small component
 * draws once through the channel; the tests open or leave closed the channel, step the world and
 * look at the stored shapes. Listening has to be switched on before the drawing frame, since a
 * closed channel drops what it is given.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/World.h"
#include "platform/present/DebugDraw.h"
#include "support/TestWorld.h"

namespace ch {
namespace {

/// Draws a line, a ray and a sphere of the given lifetime in its first frame step, then nothing.
class OneShotDrawer : public Component {
    CH_COMPONENT(OneShotDrawer)
  public:
    float seconds = 0.0f;
    bool drawn = false;
    void onFrame() override {
        // Drawing once means that a shape seen in a later frame is there by its lifetime and not
        // by a new call.
        if (drawn) return;
        drawn = true;
        DebugDraw& d = world().debugDraw();
        d.line({0, 0, 0}, {1, 0, 0}, Color::red(), seconds);
        d.ray({0, 1, 0}, {0, 2, 0}, Color::green(), seconds);
        // The negative radius is deliberate: it is stored as 0.5.
        d.sphere({0, 0, 3}, -0.5f, Color::blue(), seconds);
    }
};

TEST(DebugDraw, AClosedChannelStoresNothingAndAllocatesNothing) {
    test::TestWorld t;
    t.build([](World& w) { w.createObject("Drawer").addComponent<OneShotDrawer>(); });
    t.step(3);
    EXPECT_TRUE(t->debugDraw().shapes().empty());
    // Zero capacity shows that no memory was ever taken, which an empty list alone would not.
    EXPECT_EQ(t->debugDraw().shapes().capacity(), 0u);
}

TEST(DebugDraw, ShapesLiveTheirFrameThenTheirLifetime) {
    struct Case {
        float seconds;
        int framesSeen;  // frames of 0.02 s after whose end the shapes are still there
    };
    // Zero, negative and NaN lifetimes all last just the drawing frame. With 0.05 s the shapes
    // have aged 0.02 and 0.04 s in the next two frames and are gone at 0.06 s, so three frames see
    // them.
    const Case cases[] = {{0.0f, 1}, {-1.0f, 1}, {std::numeric_limits<float>::quiet_NaN(), 1}, {0.05f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        test::TestWorld t;
        t->debugDraw().setListening(true);
        t.build(
            [&](World& w) { w.createObject("Drawer").addComponent<OneShotDrawer>().seconds = c.seconds; });
        int seen = 0;
        for (int frame = 0; frame < 10; ++frame) {
            t.step(1, 0.02f);
            if (!t->debugDraw().shapes().empty()) ++seen;
        }
        EXPECT_EQ(seen, c.framesSeen);
    }
}

TEST(DebugDraw, RaysRunAlongTheirDirectionAndBadShapesAreDropped) {
    test::TestWorld t;
    DebugDraw& d = t->debugDraw();
    d.setListening(true);
    t.build([](World& w) { w.createObject("Drawer").addComponent<OneShotDrawer>(); });
    t.step();
    const float inf = std::numeric_limits<float>::infinity();
    d.line({inf, 0, 0}, {0, 0, 0}, Color::white());
    d.sphere({0, 0, 0}, std::numeric_limits<float>::quiet_NaN(), Color::white());
    const auto& s = d.shapes();
    // Still the drawer's three shapes, so the infinite line and the NaN sphere were refused.
    // Stopping here on a mismatch protects the indexing below.
    ASSERT_EQ(s.size(), 3u);
    // The end is start plus direction: (0, 1, 0) + (0, 2, 0).
    EXPECT_EQ(s[1].to, (Vector3{0, 3, 0}));
    EXPECT_EQ(s[1].color, Color::green());
    EXPECT_EQ(s[2].kind, DebugDraw::Shape::Kind::Sphere);
    EXPECT_FLOAT_EQ(s[2].radius, 0.5f);

    // Closing the channel (the viewer's key) lets everything go.
    d.setListening(false);
    EXPECT_EQ(d.shapes().capacity(), 0u);
}

}  // namespace
}  // namespace ch
