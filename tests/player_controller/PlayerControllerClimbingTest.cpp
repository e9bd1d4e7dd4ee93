#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "ClimbFixtures.h"
#include "contract/InputNames.h"
#include "contract/Tags.h"

using namespace ch;
using namespace ch::test;

// The contact grab needs the stick (raw vertical alone will do), the climbing tag and a surface tall
// enough for the detectors; an untagged wall met in the air is a wall to slide on instead.
TEST(PlayerControllerClimbing, GrabNeedsTheStickTheTagAndAWallTallEnough) {
    struct Case {
        const char* name;
        ClimbSetup setup;
        std::function<void(HeroScene&)> approach;
        bool climbs;
        bool onWall;
    };
    const auto press = [](float raw) { return [raw](HeroScene& s) { pressIntoWall(s, raw); }; };
    const auto walkIn = [](HeroScene& s) { setStick(s, 1.0f); };
    const Case cases[] = {
        {"stick released", {}, press(0.0f), false, false},
        {"raw vertical 1", {}, press(1.0f), true, false},
        {"walking into it", {}, walkIn, true, false},
        {"a wall under the detectors", {.wallHeight = 0.3f}, walkIn, false, false},
        {"tagged wall met in the air", {.floor = false, .heroHeight = 5.0f}, walkIn, true, false},
        {"untagged wall met in the air",
         {.tag = Tags::Untagged, .floor = false, .heroHeight = 5.0f},
         walkIn,
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = climbScene(c.setup);
        s->t.physicsSteps(2);
        c.approach(*s);
        bool climbed = false, onWall = false;
        for (int step = 0; step < 20; ++step) {
            s->t.physicsSteps(1);
            climbed = climbed || s->pc().currentlyClimbingWall;
            onWall = onWall || s->pc().currentlyOnWall;
        }
        EXPECT_EQ(climbed, c.climbs);
        EXPECT_EQ(onWall, c.onWall);
    }
}

// The surface detectors reach 0.5 ahead, the long detectors twice that; the long ones give the
// offset to the object's position for the snap.
TEST(PlayerControllerClimbing, DetectorsReachHalfAMetreAndTheLongOnesAMetre) {
    for (float gap : {0.45f, 0.55f}) {
        SCOPED_TRACE(testing::Message() << "face " << gap << " ahead");
        auto s = climbScene({.gap = gap});
        s->t.physicsSteps(3);
        const PlayerController& pc = s->pc();
        const bool near = gap < 0.5f;
        EXPECT_EQ(pc.wallIsClimbable, near);
        EXPECT_EQ(pc.climbableWallInFront, near);
        EXPECT_EQ(pc.firstTest, near);
        EXPECT_TRUE(pc.secondTest);
        EXPECT_TRUE(pc.wallInFront || !near);
        EXPECT_NEAR(pc.centerPoint.x, -s->position().x, 1e-4f);
        EXPECT_NEAR(pc.centerPoint.z, gap + 0.2f - s->position().z, 1e-4f);
        EXPECT_EQ(pc.centerPoint.y, 0.0f);
    }
}

// Holding the stick up, the climbing speed rises to 3.904 in 12 steps and falls to 0.092 in 20 more
// (speed 4, burst length 1): a burst every 32 steps, carrying the hero up; with either body.
TEST(PlayerControllerClimbing, ClimbsUpInBurstsOf32Steps) {
    for (bool rigid : {false, true}) {
        SCOPED_TRACE(rigid ? "rigid body" : "capsule");
        auto s = climbScene({});
        if (rigid) s->useRigidBody(false);
        PlayerController& pc = s->pc();
        s->t.physicsSteps(5);
        setStick(*s, 1.0f);  // walks into the wall and grabs it
        ASSERT_GT(s->physicsStepsUntil([&] { return pc.currentlyClimbingWall; }, 30), 0);
        EXPECT_EQ(pc.climbingMovement, 0.0f);
        const float startY = s->position().y;
        float peak = 0.0f;
        int peakStep = 0, lowStep = 0;
        for (int step = 1; step <= 64; ++step) {
            s->t.physicsSteps(1);
            ASSERT_TRUE(pc.currentlyClimbingWall) << "step " << step;
            if (step <= 32 && pc.climbingMovement > peak) {
                peak = pc.climbingMovement;
                peakStep = step;
            }
            if (step == 32) {
                EXPECT_NEAR(pc.climbingMovement, 0.092f, 2e-3f);
                EXPECT_TRUE(pc.beginClimbBurst);
            }
            if (step > 32 && lowStep == 0 && step > 40 && pc.climbingMovement < 0.1f) lowStep = step;
        }
        EXPECT_EQ(peakStep, 12);
        EXPECT_NEAR(peak, 3.904f, 2e-3f);
        EXPECT_EQ(lowStep, 64);
        EXPECT_GT(s->position().y, startY + 1.5f);
        EXPECT_TRUE(s->position().isFinite());
    }
}

// "Jump" on the wall lets go with the chain's first jump, and for 15 steps the hero drifts off the
// wall, ever slower; no grab can happen before the 16th step.
TEST(PlayerControllerClimbing, JumpOffStartsTheChainAndPushesOffFor15Steps) {
    for (bool pressBack : {false, true}) {
        SCOPED_TRACE(pressBack ? "pressed back against the wall" : "drifting");
        auto s = climbScene({});
        PlayerController& pc = s->pc();
        s->t.physicsSteps(5);
        grab(*s, 1.0f);
        setStick(*s, 1.0f);
        s->t.physicsSteps(40);
        ASSERT_TRUE(pc.currentlyClimbingWall);
        setStick(*s, 0.0f);
        if (pressBack) pressIntoWall(*s, 1.0f);
        pc.currentJumpNumber = 2;  // as if the wall was reached with the chain's second jump

        s->t.input().tap(InputButtons::Jump);
        s->t.physicsSteps(1);
        EXPECT_FALSE(pc.currentlyClimbingWall);
        EXPECT_EQ(pc.currentJumpNumber, 1);
        EXPECT_NEAR(pc.moveDirection.y, pc.jumpsToPerform()[0] - pc.gravity * World::kFixedDeltaTime, 1e-4f);

        float lastZ = s->position().z;
        float lastDrift = 1.0f;
        for (int step = 2; step <= 20; ++step) {
            s->t.physicsSteps(1);
            const float drift = lastZ - s->position().z;
            lastZ = s->position().z;
            if (pressBack) {
                if (step <= 15) {
                    EXPECT_FALSE(pc.currentlyClimbingWall) << "step " << step;
                }
                continue;
            }
            if (step <= 15) {
                EXPECT_GT(drift, 0.0f) << "step " << step;
                EXPECT_LT(drift, lastDrift) << "step " << step;
            } else {
                EXPECT_NEAR(drift, 0.0f, 1e-5f) << "step " << step;
            }
            lastDrift = drift;
        }
        if (pressBack) {
            EXPECT_TRUE(pc.currentlyClimbingWall);  // grabbed again once the push ended
        }
    }
}

// Grabbed from the ground with the stick down, the hero stays put until the stick comes back; climbed
// up and pulled down to the floor, it lets go there, or with the floor drop off switched off stays at
// the bottom.
TEST(PlayerControllerClimbing, DownGateAndTheDropOffAtTheFloor) {
    for (bool dropOffAtFloor : {true, false}) {
        SCOPED_TRACE(dropOffAtFloor ? "drop off at the floor" : "stay at the bottom");
        auto s = climbScene(
            {.configure = [&](PlayerController& pc) { pc.climbing[0]->dropOffAtFloor = dropOffAtFloor; }});
        PlayerController& pc = s->pc();
        s->t.physicsSteps(5);
        grab(*s, -1.0f);
        const float groundY = s->position().y;
        for (int step = 0; step < 10; ++step) {
            s->t.physicsSteps(1);
            EXPECT_TRUE(pc.currentlyClimbingWall);
            EXPECT_FALSE(pc.downCanBePressed);
            EXPECT_NEAR(s->position().y, groundY, 1e-3f);
        }

        setStick(*s, 1.0f);
        s->t.physicsSteps(40);
        EXPECT_TRUE(pc.downCanBePressed);
        EXPECT_TRUE(pc.climbedUpAlready);
        EXPECT_GT(s->position().y, groundY + 1.0f);

        setStick(*s, -1.0f);
        const int landed = s->physicsStepsUntil([&] { return pc.grounded.currentlyGrounded; }, 200);
        ASSERT_GT(landed, 0);
        s->t.physicsSteps(2);
        EXPECT_EQ(pc.currentlyClimbingWall, !dropOffAtFloor);
        if (dropOffAtFloor) {
            EXPECT_LT(pc.jumpedOffClimbableObjectTimer, 0.3f);  // pushing off
        } else {
            EXPECT_TRUE(pc.reachedBottomPoint);
            EXPECT_FALSE(pc.downCanBePressed);
            const float bottomY = s->position().y;
            s->t.physicsSteps(10);
            EXPECT_NEAR(s->position().y, bottomY, 1e-3f);
        }
    }
}

// A jump in height between two checks is undone, also for a climb at height 0 (0 is a height, not
// "no reference yet").
TEST(PlayerControllerClimbing, VerticalHoldUndoesAJumpInHeightAtAnyHeight) {
    for (float height : {0.0f, 3.0f}) {
        SCOPED_TRACE(testing::Message() << "climbing at " << height);
        auto s = climbScene({.floor = false, .heroHeight = height, .configure = withoutGravity});
        PlayerController& pc = s->pc();
        s->t.physicsSteps(2);
        grab(*s, 1.0f);
        s->t.physicsSteps(3);
        ASSERT_NEAR(s->position().y, height, 1e-4f);
        s->body().setPosition(s->position() + Vector3(0.0f, 0.5f, 0.0f));
        s->t.physicsSteps(1);
        EXPECT_TRUE(pc.currentlyClimbingWall);
        EXPECT_NEAR(s->position().y, height, 1e-4f);
    }
}

// Profiles in empty slots are passed over; a burst length of 0 climbs in instant bursts; a jump off
// with no jumps in the list lets go without a take-off.
TEST(PlayerControllerClimbing, EmptySlotsZeroBurstAndNoJumpsStaySound) {
    {
        SCOPED_TRACE("empty slots around the profile");
        auto s = climbScene({.configure = [](PlayerController& pc) {
            pc.climbing = {std::nullopt, climbingProfile(Tags::Climbable), std::nullopt};
        }});
        s->t.physicsSteps(3);
        EXPECT_EQ(s->pc().tagNum, 1);
        EXPECT_TRUE(s->pc().wallIsClimbable);
        grab(*s, 1.0f);
    }
    {
        SCOPED_TRACE("burst length 0");
        auto s = climbScene({.configure = [](PlayerController& pc) { pc.climbing[0]->burstLength = 0.0f; }});
        s->t.physicsSteps(3);
        grab(*s, 1.0f);
        setStick(*s, 1.0f);
        const float startY = s->position().y;
        for (int step = 0; step < 20; ++step) {
            s->t.physicsSteps(1);
            ASSERT_TRUE(std::isfinite(s->pc().climbingMovement));
        }
        EXPECT_GT(s->position().y, startY + 0.5f);
    }
    {
        SCOPED_TRACE("no jumps");
        auto s = climbScene(
            {.configure = [](PlayerController& pc) { pc.jumping.numberAndHeightOfJumps.clear(); }});
        PlayerController& pc = s->pc();
        s->t.physicsSteps(3);
        grab(*s, 1.0f);
        setStick(*s, 1.0f);
        s->t.physicsSteps(20);
        setStick(*s, 0.0f);
        s->t.input().tap(InputButtons::Jump);
        s->t.physicsSteps(1);
        EXPECT_FALSE(pc.currentlyClimbingWall);
        EXPECT_LE(pc.moveDirection.y, 0.0f);
        EXPECT_TRUE(s->position().isFinite());
    }
}
