#include <gtest/gtest.h>

#include "MovementFixtures.h"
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
