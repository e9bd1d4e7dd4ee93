#include <gtest/gtest.h>

#include <cmath>

#include "ClimbFixtures.h"

using namespace ch;
using namespace ch::test;

namespace {

float yawOf(const HeroScene& s) {
    float yaw = s.body().rotation().eulerAngles().y;
    return yaw > 180.0f ? yaw - 360.0f : yaw;
}

/// A climber on both axes, without gravity (the contacts are only those of its own moves).
void climbsBothWays(PlayerController& pc) {
    withoutGravity(pc);
    pc.climbing[0]->climbHorizontally = true;
}

/// m from the hero's position to the wall's face ahead (+z), in the fixture's default placement.
float gapToFace(const HeroScene& s) {
    return kWallGap - s.position().z;
}

}  // namespace

// A hero grabbing a wall at an angle turns at twice the first-turn speed (0.24 of the angle in a step)
// until a step leaves its rotation as the last one did; then at the climbing speed (0.2 of it).
TEST(PlayerControllerClimbRotation, FirstTurnAtTheGrabRateThenTheClimbingRate) {
    auto s = climbScene({.floor = false, .heroHeight = 2.0f, .yaw = 20.0f, .configure = withoutGravity});
    PlayerController& pc = s->pc();
    s->t.physicsSteps(2);
    grab(*s, 1.0f);
    s->t.input().setRawAxis(InputAxes::Vertical, 0.0f);
    const Quaternion facing = Quaternion::identity();
    float angle = Quaternion::Angle(s->body().rotation(), facing);
    ASSERT_NEAR(angle, 20.0f, 0.5f);
    const float expected[] = {0.76f, 0.8f, 0.8f, 0.8f};
    for (float share : expected) {
        s->t.physicsSteps(1);
        const float next = Quaternion::Angle(s->body().rotation(), facing);
        EXPECT_NEAR(next / angle, share, 2e-3f) << "at " << angle << " degrees";
        angle = next;
    }
    EXPECT_TRUE(pc.finishedRotatingToWall);
    EXPECT_EQ(pc.rotationState, 1.0f);
}

// Beside a climbable side wall on the right (within a third of a metre of a slim hero) the hero turns
// to face it only while it climbs to the right.
TEST(PlayerControllerClimbRotation, InnerCornerTurnsOnlyWhenClimbingTowardIt) {
    struct Case {
        const char* name;
        float horizontal, vertical;
        bool turns;
    };
    const Case cases[] = {
        {"climbing right", 1.0f, 0.0f, true},
        {"climbing left", -1.0f, 0.0f, false},
        {"climbing up", 0.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = climbScene(
            {.floor = false,
             .heroHeight = 2.0f,
             .extra =
                 [](World& w) {
                     addBox(w, "SideWall", {0.31f + 0.2f, 5.0f, -0.5f}, {0.4f, 10.0f, 1.6f}, Tags::Climbable);
                 },
             .radius = 0.2f,
             .configure = climbsBothWays});
        PlayerController& pc = s->pc();
        s->t.physicsSteps(2);
        grab(*s, 1.0f);
        s->t.physicsSteps(5);
        ASSERT_NEAR(yawOf(*s), 0.0f, 0.1f);
        setStick2(*s, c.horizontal, c.vertical);
        s->t.physicsSteps(1);
        // Found in this step, the turn starts with the next one, at the climbing rate.
        float angle = Quaternion::Angle(s->body().rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f));
        if (c.turns) {
            EXPECT_EQ(pc.rotationState, 4.0f);
            s->t.physicsSteps(1);
            const float next = Quaternion::Angle(s->body().rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f));
            EXPECT_NEAR(next / angle, 0.8f, 0.01f);
        }
        s->t.physicsSteps(20);
        EXPECT_TRUE(pc.currentlyClimbingWall);
        EXPECT_NEAR(yawOf(*s), c.turns ? 90.0f : 0.0f, 1.0f);
    }
}

// A wall taken away under a climber: across the whole front it is a lost surface and the hero lets go
// at once; a narrow post (no wall across the front) is let go only when nothing climbable has been
// found for five steps without contact.
TEST(PlayerControllerClimbRotation, RemovedWallLetsGoAtOnceOrAfterFiveContactFreeSteps) {
    struct Case {
        const char* name;
        float width;
        int letGoStep;
    };
    const Case cases[] = {{"wide wall", 4.0f, 1}, {"narrow post", 0.3f, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = climbScene(
            {.wallWidth = c.width, .floor = false, .heroHeight = 2.0f, .configure = withoutGravity});
        PlayerController& pc = s->pc();
        s->t.physicsSteps(2);
        pressIntoWall(*s, 1.0f);
        s->t.physicsSteps(10);  // climbing, and kept in touch by the push
        ASSERT_TRUE(pc.currentlyClimbingWall);
        EXPECT_EQ(pc.wallInFront, c.width > 1.0f);
        s->pusher->push = Vector3::zero();
        s->t.world().find("Wall")->setActive(false);
        int letGo = 0;
        for (int step = 1; step <= 10 && letGo == 0; ++step) {
            s->t.physicsSteps(1);
            if (!pc.currentlyClimbingWall) letGo = step;
        }
        EXPECT_EQ(letGo, c.letGoStep);
    }
}

// Drifted 0.1 m off the wall (to 0.45 m) and out of touch, the climber steps back toward it by 1/30 m
// a step.
TEST(PlayerControllerClimbRotation, KeepsToTheWallInThirtiethsOfAMetre) {
    auto s = climbScene({.floor = false, .heroHeight = 2.0f, .configure = withoutGravity});
    PlayerController& pc = s->pc();
    s->t.physicsSteps(2);
    grab(*s, 1.0f);
    s->t.input().setRawAxis(InputAxes::Vertical, 0.0f);
    s->t.physicsSteps(8);
    const float first = pc.firstDistFromWallWhenStuck;
    ASSERT_NEAR(first, gapToFace(*s), 1e-3f);
    s->body().setPosition(s->position() - Vector3(0.0f, 0.0f, 0.1f));
    for (int step = 1; step <= 3; ++step) {
        const float before = gapToFace(*s);
        s->t.physicsSteps(1);
        EXPECT_NEAR(before - gapToFace(*s), 1.0f / 30.0f, 1e-4f) << "step " << step;
    }
    // Back at the capsule's resting distance, the steps toward the wall end in its skin.
    s->t.physicsSteps(5);
    EXPECT_NEAR(gapToFace(*s), first, 1e-3f);
    EXPECT_TRUE(pc.currentlyClimbingWall);
}

// Climbing sideways into a block that is not climbable, the hero stops and is placed out along the
// wall's normal at 1.0347 times its distance from the wall.
TEST(PlayerControllerClimbRotation, StuckClimberIsPlacedOutAlongTheWallsNormal) {
    auto s = climbScene({.floor = false,
                         .heroHeight = 2.0f,
                         .extra =
                             [](World& w) {
                                 addBox(w, "Block", {0.4f + 0.5f, 2.5f, kWallGap - 0.5f}, {1.0f, 5.0f, 1.0f});
                             },
                         .configure = climbsBothWays});
    PlayerController& pc = s->pc();
    s->t.physicsSteps(2);
    grab(*s, 1.0f);
    setStick2(*s, 1.0f, 0.0f);
    float before = gapToFace(*s);
    int stuckStep = 0;
    for (int step = 1; step <= 60 && stuckStep == 0; ++step) {
        before = gapToFace(*s);
        s->t.physicsSteps(1);
        if (pc.stuckInSamePos) stuckStep = step;
    }
    ASSERT_GT(stuckStep, 0);
    EXPECT_NEAR(s->position().x, 0.4f - 0.27f - 0.08f, 0.01f);  // against the block, in its skin
    EXPECT_NEAR(gapToFace(*s), before * 0.07f / (0.2601f * 0.2601f), 1e-4f);
    EXPECT_TRUE(pc.currentlyClimbingWall);
}

// Setting off sideways from rest the move comes after the stuck test, so the first step looks stuck;
// once the body moves along the wall it is free again and stays at its distance from the wall.
TEST(PlayerControllerClimbRotation, SidewaysClimbFromRestIsNotPushedOffTheWall) {
    auto s = climbScene({.floor = false, .heroHeight = 2.0f, .configure = climbsBothWays});
    PlayerController& pc = s->pc();
    s->t.physicsSteps(2);
    grab(*s, 1.0f);
    s->t.input().setRawAxis(InputAxes::Vertical, 0.0f);
    s->t.physicsSteps(5);
    const float gap = gapToFace(*s);
    setStick2(*s, -1.0f, 0.0f);
    s->t.physicsSteps(2);
    EXPECT_FALSE(pc.stuckInSamePos);
    s->t.physicsSteps(28);
    EXPECT_TRUE(pc.currentlyClimbingWall);
    EXPECT_LT(s->position().x, -0.5f);
    EXPECT_NEAR(gapToFace(*s), gap, 0.05f);
}

// A ladder grabbed 0.2 m off its middle draws the hero toward the middle by 0.3 of the remaining
// offset in each of the 30 steps after the grab, and no more after them.
TEST(PlayerControllerClimbRotation, SnapClosesAFixedShareForThirtySteps) {
    auto s = climbScene({.wallWidth = 0.6f,
                         .wallThickness = 0.15f,
                         .tag = Tags::Ladder,
                         .floor = false,
                         .heroX = 0.2f,
                         .heroHeight = 2.0f,
                         .configure = [](PlayerController& pc) {
                             withoutGravity(pc);
                             pc.climbing = {climbingProfile(Tags::Ladder)};
                         }});
    PlayerController& pc = s->pc();
    s->t.physicsSteps(2);
    grab(*s, 1.0f);
    s->t.input().setRawAxis(InputAxes::Vertical, 0.0f);
    ASSERT_TRUE(pc.snappingToCenter);
    float offset = s->position().x;
    for (int step = 1; step <= 30; ++step) {
        s->t.physicsSteps(1);
        if (step <= 8) {
            EXPECT_NEAR(s->position().x / offset, 0.7f, 0.01f) << "step " << step;
        }
        offset = s->position().x;
    }
    EXPECT_NEAR(offset, 0.0f, 1e-3f);
    // Put off the middle again, the hero stays there: the snap is over.
    s->body().setPosition(s->position() + Vector3(0.15f, 0.0f, 0.0f));
    const float moved = s->position().x;
    s->t.physicsSteps(5);
    EXPECT_NEAR(s->position().x, moved, 1e-4f);
    EXPECT_TRUE(pc.currentlyClimbingWall);
}
