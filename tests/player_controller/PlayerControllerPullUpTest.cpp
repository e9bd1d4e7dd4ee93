#include <gtest/gtest.h>

#include "ClimbFixtures.h"

using namespace ch;
using namespace ch::test;

namespace {

constexpr float kRoof = 2.5f;  // m, the top of the climbable block

}  // namespace

// At the top of a block, pushing up lifts the hero straight up to just above the top, then forward
// onto it, and climbing ends; with the stick at 0 there the hero only stops.
TEST(PlayerControllerPullUp, RisesStraightUpThenMovesOntoTheTop) {
    auto s = climbScene({.wallHeight = kRoof, .wallThickness = 3.0f});
    PlayerController& pc = s->pc();
    s->t.physicsSteps(3);
    grab(*s, 1.0f);
    setStick(*s, 1.0f);
    ASSERT_GT(s->physicsStepsUntil([&] { return pc.pullingUp; }, 200), 0);
    EXPECT_NEAR(pc.hitPoint.y, kRoof, 1e-3f);

    const Vector3 start = s->position();
    int rise = 0, forward = 0;
    while (pc.pullingUp && rise + forward < 60) {
        const Vector3 before = s->position();
        const bool rising = pc.movingToPullUpLocation;
        s->t.physicsSteps(1);
        const Vector3 step = s->position() - before;
        if (rising && pc.movingToPullUpLocation) {
            ++rise;
            EXPECT_NEAR(step.y, 4.0f * 0.02f, 1e-3f);
            EXPECT_NEAR(step.z, 0.0f, 1e-4f);
        } else if (!rising) {
            ++forward;
            EXPECT_GT(step.z, 0.0f);
        }
    }
    EXPECT_GT(rise, 5);
    EXPECT_GT(forward, 0);
    EXPECT_FALSE(pc.pullingUp);
    EXPECT_FALSE(pc.currentlyClimbingWall);
    EXPECT_GT(s->position().y, kRoof - 0.01f);
    EXPECT_GT(s->position().z, start.z + 0.3f);
    s->t.physicsSteps(20);
    EXPECT_NEAR(s->position().y, kRoof, 0.1f);  // standing on the top
    EXPECT_TRUE(pc.grounded.currentlyGrounded);
}

// Hanging with its head above the top, the hero only stops there while "Vertical" is 0; a push up
// starts the pull-up.
TEST(PlayerControllerPullUp, StickAtZeroAtTheTopOnlyStops) {
    auto s = climbScene({.wallHeight = kRoof, .wallThickness = 3.0f, .configure = [](PlayerController& pc) {
                             pc.climbing[0]->pullUpAtTop = false;  // to get there first
                         }});
    PlayerController& pc = s->pc();
    s->t.physicsSteps(3);
    grab(*s, 1.0f);
    setStick(*s, 1.0f);
    ASSERT_GT(s->physicsStepsUntil([&] { return pc.aboveTop; }, 200), 0);
    pc.climbing[0]->pullUpAtTop = true;
    setStick(*s, 0.0f);
    s->t.physicsSteps(10);
    EXPECT_TRUE(pc.aboveTop);
    EXPECT_TRUE(pc.reachedTopPoint);
    EXPECT_FALSE(pc.pullingUp);
    EXPECT_TRUE(pc.currentlyClimbingWall);
    setStick(*s, 1.0f);
    s->t.physicsSteps(1);
    EXPECT_TRUE(pc.pullingUp);
}

// A slab over the top edge stops the rise: the pull-up gives up in its 51st step (a quarter of its
// speed, in seconds counted at 0.02 a step) and lets go of the surface.
TEST(PlayerControllerPullUp, BlockedPullUpEndsInItsFiftyFirstStep) {
    auto s = climbScene({.wallHeight = kRoof, .wallThickness = 3.0f, .extra = [](World& w) {
                             addBox(w, "Slab", {0.0f, kRoof + 0.85f, kWallGap + 0.5f}, {4.0f, 0.3f, 2.0f});
                         }});
    PlayerController& pc = s->pc();
    s->t.physicsSteps(3);
    grab(*s, 1.0f);
    setStick(*s, 1.0f);
    ASSERT_GT(s->physicsStepsUntil([&] { return pc.pullingUp; }, 200), 0);
    int steps = 1;
    while (pc.pullingUp && steps < 80) {
        s->t.physicsSteps(1);
        ++steps;
    }
    EXPECT_EQ(steps, 51);
    EXPECT_FALSE(pc.currentlyClimbingWall);
    EXPECT_FALSE(pc.wallIsClimbable);
}

// A pull-up whose location probe finds nothing up there is dropped: the climber stays where it hangs
// instead of heading for a point found earlier.
TEST(PlayerControllerPullUp, MissedLocationProbeAbandonsThePullUp) {
    auto s =
        climbScene({.wallThickness = 3.0f, .floor = false, .heroHeight = 2.0f, .configure = withoutGravity});
    PlayerController& pc = s->pc();
    s->t.physicsSteps(2);
    grab(*s, 1.0f);
    s->t.input().setRawAxis(InputAxes::Vertical, 0.0f);
    s->t.physicsSteps(3);
    const Vector3 at = s->position();
    pc.hitPoint = {0.0f, 40.0f, 5.0f};  // from a pull-up long ago
    pc.pullingUp = pc.pullUpLocationAcquired = pc.movingToPullUpLocation = true;
    s->t.physicsSteps(1);
    EXPECT_FALSE(pc.pullingUp);
    EXPECT_TRUE(pc.currentlyClimbingWall);
    s->t.physicsSteps(5);
    EXPECT_NEAR(s->position().y, at.y, 0.01f);
    EXPECT_NEAR(s->position().z, at.z, 0.01f);
}
