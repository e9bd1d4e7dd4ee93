/*
 * Drives the hero's side wall run and checks when it starts, how it stops the fall, and how the
 * extra jump it grants is spent or lost. RunStreet writes the side sensors' flags by hand, or a
 * test puts a box wall in reach and leaves them to the sensors. A test sets stick and sensors,
 * advances the scene in steps of 0.02 s, then reads the animator state, the controller's falling
 * cap and the run's jump flags. Two tests call the run's onFrame directly, so that flags they have
 * just written reach it unchanged.
 */
#include <gtest/gtest.h>

#include "FrameBoostProbe.h"
#include "contract/AnimationNames.h"
#include "hero/SideDetector.h"
#include "hero/SideWallRun.h"
#include "hero/WebMechanics.h"
#include "player_controller/PlayerController.h"

using namespace ch;
using namespace ch::test;

namespace {

/// The hero high over an empty street; the side sensors report what the test says, as they do with a
/// "Vines" building beside the hero.
struct RunStreet : ProbedStreet {
    // The default street has its one wall 40 m off, so the tests can count on the flags written by
    // beside staying put while steps run. The sensors come from the run's own detector fields, not
    // from a search of the hero.
    explicit RunStreet(const Setup& setup = farFromWalls(30.0f)) : ProbedStreet(setup) {
        run = hero->getComponent<SideWallRun>();
        left = run->Left_Side_Detector->getComponent<SideDetector>();
        right = run->Right_Side_Detector->getComponent<SideDetector>();
    }
    // Sets both axes on each call: stick(1.0f) also puts the vertical axis back to 0. The value
    // holds until the next call.
    void stick(float x, float y = 0.0f) {
        t.input().setAxis(InputAxes::Horizontal, x);
        t.input().setAxis(InputAxes::Vertical, y);
    }
    // Writes both flags each time, so beside(false, false) takes the wall away in the middle of a
    // run.
    void beside(bool onLeft, bool onRight) {
        left->Building_Detected = onLeft;
        right->Building_Detected = onRight;
    }
    SideWallRun* run = nullptr;
    SideDetector* left = nullptr;
    SideDetector* right = nullptr;
};

}  // namespace

TEST(SideWallRun, RunsAlongTheBuildingBesideTheHero) {
    struct Case {
        const char* name;
        bool left, right;
        const char* state;
    } cases[] = {
        {"building on the left", true, false, AnimStates::SideRunLeft},
        {"building on the right", false, true, AnimStates::SideRunRight},
        {"buildings on both sides", true, true, AnimStates::SideRunLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunStreet s;
        s.beside(c.left, c.right);
        s.stick(0.0f, 1.0f);
        s.steps(3);
        EXPECT_EQ(s.heroState(), c.state);
        EXPECT_EQ(s.controller->jumping.maxFallingSpeed, 0.0f) << "no falling on the wall";
        EXPECT_FALSE(s.web->Allow_Falling_Speed);
        EXPECT_TRUE(s.run->Allow_Extra_Jump);
        const Vector3 pivot = s.run->Side_Run_Pivot->transform().position();
        // With both sensors on, the left point is the expected one, in line with the left run
        // state of the third case.
        const Vector3 point = (c.left ? s.run->Side_Run_Left : s.run->Side_Run_Right)->transform().position();
        EXPECT_LT((pivot - point).magnitude(), 0.05f) << "the pivot leans toward the wall";
    }
}

// The city's buildings are plain boxes: falling past one, the side sensor sees it and the run holds
// the hero up beside it.
TEST(SideWallRun, RunsAlongABoxBuildingOfTheCity) {
    for (const bool onLeft : {true, false}) {
        SCOPED_TRACE(onLeft ? "building on the left" : "building on the right");
        // leftWall(0.8f) centres a box 20 m wide at x = -10.8, which puts its face at x = -0.8,
        // right beside the hero at x = 0.
        WebStreet::Setup setup = WebStreet::inTheAir(20.0f);
        setup.buildings = {onLeft ? WebStreet::leftWall(0.8f) : WebStreet::rightWall(0.8f)};
        RunStreet s(setup);
        s.stick(0.0f, 1.0f);
        s.steps(10);
        EXPECT_TRUE((onLeft ? s.left : s.right)->Building_Detected);
        EXPECT_FALSE((onLeft ? s.right : s.left)->Building_Detected);
        EXPECT_EQ(s.heroState(), onLeft ? AnimStates::SideRunLeft : AnimStates::SideRunRight);
        EXPECT_EQ(s.controller->jumping.maxFallingSpeed, 0.0f);
        // Measured only after the first 10 steps, because the hero can still drop a little before
        // the run catches him.
        const float height = s.hero->transform().position().y;
        s.steps(20);
        EXPECT_NEAR(s.hero->transform().position().y, height, 0.05f) << "no falling along the wall";
        EXPECT_GT(s.hero->transform().position().z, 1.0f) << "running along it";
    }
}

TEST(SideWallRun, NoRunWithoutStickOrWhileSwingingOrZipping) {
    struct Case {
        const char* name;
        bool stick, webbing, zipped;
    } cases[] = {
        {"stick centred", false, false, false},
        {"web swinging", true, true, false},
        {"zipping", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunStreet s;
        // Both walls are reported, so only the stick or the web flags can hold the run back. A run
        // would then show as SideRunLeft, the one state checked below.
        s.beside(true, true);
        if (c.stick) s.stick(1.0f);
        for (int i = 0; i < 3; ++i) {
            s.web->Webbing = c.webbing;
            s.web->Web_Zipped = c.zipped;
            s.run->onFrame();  // right after the web swing's own step, which keeps its flags
            EXPECT_FALSE(s.run->Allow_Extra_Jump);
            EXPECT_NE(s.heroState(), AnimStates::SideRunLeft);
        }
    }
}

TEST(SideWallRun, JumpDuringTheRunAsksForTheBoostEveryPress) {
    RunStreet s;
    s.beside(false, true);
    s.stick(1.0f);
    s.steps(2);
    const int before = s.probe->requests;
    // Two steps before the loop and two in each pass make 8 steps, or 0.16 s, well short of the
    // 0.7 s delay.
    for (int i = 0; i < 3; ++i) {
        s.tapStep(InputButtons::Jump);
        s.steps(1);
    }
    EXPECT_EQ(s.probe->requests, before + 3);
    EXPECT_EQ(s.heroState(), AnimStates::SideRunRight) << "the run goes on; no double jump before 0.7 s";
}

TEST(SideWallRun, ReleasingTheStickEndsTheRunAtOnce) {
    RunStreet s;
    s.beside(true, false);
    s.stick(-1.0f);
    s.steps(3);
    // The sensor still reports the left wall, so the centred stick alone has to end the run.
    s.stick(0.0f);
    s.steps(1);
    EXPECT_EQ(s.controller->jumping.maxFallingSpeed, SideWallRun::kFallingCap);
    EXPECT_EQ(s.heroState(), AnimStates::Falling);
    const Vector3 pivot = s.run->Side_Run_Pivot->transform().position();
    EXPECT_LT((pivot - s.run->Side_Run_Initial->transform().position()).magnitude(), 0.05f);
}

TEST(SideWallRun, TheSingleExtraJumpAfterARun) {
    RunStreet s;
    s.beside(true, false);
    s.stick(-1.0f);
    s.steps(1);  // the run's first frame
    s.beside(false, false);
    s.steps(30);  // 0.62 s after it: not yet
    int before = s.probe->requests;
    // The 30 steps and the tap's own step make 31 x 0.02 = 0.62 s.
    s.tapStep(InputButtons::Jump);
    EXPECT_EQ(s.probe->requests, before);
    EXPECT_TRUE(s.run->Allow_Extra_Jump);
    s.steps(3);  // past 0.7 s
    // Step 35 after the run's first frame: 35 x 0.02 = 0.70 s.
    s.tapStep(InputButtons::Jump);
    EXPECT_EQ(s.probe->requests, before + 1);
    EXPECT_EQ(s.heroState(), AnimStates::DoubleJump);
    EXPECT_FALSE(s.run->Allow_Extra_Jump);
    s.steps(1);
    s.tapStep(InputButtons::Jump);
    EXPECT_EQ(s.probe->requests, before + 1) << "one extra jump per run";
}

TEST(SideWallRun, OnlyAWallContactTakesTheExtraJumpAway) {
    RunStreet s;
    s.beside(true, false);
    s.stick(-1.0f);
    s.steps(1);
    s.beside(false, false);
    s.stick(0.0f);
    s.land();
    EXPECT_TRUE(s.run->Allow_Extra_Jump) << "a touchdown keeps it";
    s.controller->currentlyOnWall = true;
    // Called directly, so no controller step can rewrite the wall flag before the run reads it.
    s.run->onFrame();
    EXPECT_FALSE(s.run->Allow_Extra_Jump);
    EXPECT_EQ(s.run->Allow_Extra_Jump_Input, SideWallRun::kExtraJumpDelay);
}
