#include <gtest/gtest.h>

#include "ClimbFixtures.h"

using namespace ch;
using namespace ch::test;

// The bottom row (three probes a third of a metre apart, 0.34 m above the feet) is clear when all of it
// misses or all of it meets things that are not the climbing surface; a row that half meets a crate is
// not. The top row and the head probe decide the top.
TEST(PlayerControllerClimbEdges, RowsAreClearOnlyWhenAllMissOrAllMeetOtherThings) {
    const auto crate = [](float left, float right) {
        return [=](World& w) {
            addBox(w, "Crate", {(left + right) * 0.5f, 0.35f, kWallGap + 0.2f}, {right - left, 0.2f, 0.4f});
        };
    };
    const auto ceiling = [](World& w) { addBox(w, "Ceiling", {0.0f, 2.0f, -0.2f}, {1.0f, 0.2f, 1.0f}); };
    struct Case {
        const char* name;
        float wallBottom, wallHeight;
        std::function<void(World&)> extra;
        bool bottom, aboveTop, top;
    };
    const Case cases[] = {
        {"wall from the floor up", 0.0f, 10.0f, {}, false, false, false},
        {"nothing before the feet", 0.6f, 10.0f, {}, true, false, false},
        {"other things across the row", 0.6f, 10.0f, crate(-1.0f, 1.0f), true, false, false},
        {"a crate under the left probe only", 0.6f, 10.0f, crate(-0.5f, -0.2f), false, false, false},
        {"head above the wall", 0.0f, 1.1f, {}, false, true, true},
        {"a ceiling over the head", 0.0f, 10.0f, ceiling, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = climbScene({.wallHeight = c.wallHeight,
                             .wallBottom = c.wallBottom,
                             .floor = false,
                             .extra = c.extra,
                             .configure = withoutGravity});
        s->t.physicsSteps(3);
        const PlayerController& pc = s->pc();
        EXPECT_EQ(pc.reachedBottomPoint, c.bottom);
        EXPECT_EQ(pc.aboveTop, c.aboveTop);
        EXPECT_EQ(pc.reachedTopPoint, c.top);
    }
}

// Climbing sideways along a thin panel, the hero stops just inside its edge: once its side column
// (R/3 + the side width, 0.083 m out) no longer finds the panel. Pushing on does not move it; it
// climbs back the other way.
TEST(PlayerControllerClimbEdges, SideStopJustInsideAPanelsEdge) {
    auto s = climbScene({.wallWidth = 2.0f,
                         .wallThickness = 0.1f,
                         .floor = false,
                         .heroHeight = 2.0f,
                         .configure = [](PlayerController& pc) {
                             withoutGravity(pc);
                             pc.climbing[0]->climbHorizontally = true;
                         }});
    PlayerController& pc = s->pc();
    s->t.physicsSteps(2);
    grab(*s, 1.0f);
    setStick2(*s, 1.0f, 0.0f);
    ASSERT_GT(s->physicsStepsUntil([&] { return pc.reachedRightPoint; }, 200), 0);
    const float edge = 1.0f, column = 1.0f / 3.0f - 0.25f;
    s->t.physicsSteps(20);
    EXPECT_TRUE(pc.currentlyClimbingWall);
    EXPECT_TRUE(pc.reachedRightPoint);
    // The flag stops the next move, so the last one may carry the hero up to a step's climb past it.
    EXPECT_GT(s->position().x, edge - column - 1e-3f);
    EXPECT_LT(s->position().x, edge - column + 4.0f * 0.02f);
    const float stopped = s->position().x;
    s->t.physicsSteps(10);
    EXPECT_NEAR(s->position().x, stopped, 1e-4f);

    setStick2(*s, -1.0f, 0.0f);
    s->t.physicsSteps(20);
    EXPECT_FALSE(pc.reachedRightPoint);
    EXPECT_LT(s->position().x, stopped - 0.3f);
}
