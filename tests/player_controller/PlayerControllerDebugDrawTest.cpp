#include <gtest/gtest.h>

#include "MovementFixtures.h"
#include "contract/Tags.h"
#include "platform/present/DebugDraw.h"

using namespace ch;
using namespace ch::test;

// The ground ring's seventeen probes are drawn each step as yellow lines while the flag is set and
// the channel is listened to; the hero stands as it does without them.
TEST(PlayerControllerDebugDraw, GroundDetectionRaysDrawTheRingOnlyWhileAsked) {
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        HeroScene s(
            [](World& w) {
                addBox(w, "Ground", {0, -0.5f, 0}, {20, 1, 20});
            },
            {.position = {0, 0.1f, 0}});
        s.pc().grounded.showGroundDetectionRays = flag;
        s.t->debugDraw().setListening(true);
        s.t.physicsSteps(1);
        s.t.physicsSteps(1);
        const auto& shapes = s.t->debugDraw().shapes();
        EXPECT_EQ(shapes.size(), flag ? 17u : 0u);
        for (const auto& line : shapes) {
            EXPECT_EQ(line.color, Color::yellow());
            EXPECT_GT(line.from.y, line.to.y);  // from above the feet down past them
        }
        s.t.physicsSteps(10);
        EXPECT_TRUE(s.pc().grounded.currentlyGrounded);
    }
}

// A profile's show flags draw its detectors each frame: the six surface detectors (green), the top
// and bottom rows (red), the five release rows a side (yellow) and the pull-up probe (blue); a profile
// without them draws nothing.
TEST(PlayerControllerDebugDraw, ClimbingDetectorsDrawPerProfileFlag) {
    for (bool flags : {false, true}) {
        SCOPED_TRACE(flags);
        HeroScene s(
            [](World& w) {
                addBox(w, "Ground", {0, -0.5f, 0}, {20, 1, 20});
            },
            {.position = {0, 0.1f, 0}, .configure = [flags](PlayerController& pc) {
                 PlayerController::Climbing profile = climbingProfile(Tags::Climbable);
                 profile.showClimbingDetectors = profile.showEdgeOfObjectDetctors = flags;
                 profile.showPullUpDetector = flags;
                 pc.climbing = {profile, climbingProfile(Tags::Ladder)};
             }});
        s.t->debugDraw().setListening(true);
        s.t.physicsSteps(2);
        int green = 0, red = 0, yellow = 0, blue = 0;
        for (const auto& line : s.t->debugDraw().shapes()) {
            green += line.color == Color::green();
            red += line.color == Color::red();
            yellow += line.color == Color::yellow();
            blue += line.color == Color::blue();
        }
        EXPECT_EQ(green, flags ? 6 : 0);
        EXPECT_EQ(red, flags ? 6 : 0);
        EXPECT_EQ(yellow, flags ? 10 : 0);
        EXPECT_EQ(blue, flags ? 1 : 0);
    }
}
