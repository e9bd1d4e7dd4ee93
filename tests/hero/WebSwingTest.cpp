#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "WebFixture.h"
#include "hero/GroundDetection.h"
#include "hero/RopeMechanics.h"
#include "hero/WebMechanics.h"
#include "hero/WebRays.h"
#include "hero/WebTouch.h"
#include "platform/anim/Animator.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/RigidBody.h"
#include "player_controller/PlayerController.h"

using namespace ch;
using namespace ch::test;

namespace {

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

float speedsOf(const PlayerController& pc) {
    EXPECT_EQ(pc.movement.sideSpeed, pc.movement.forwardSpeed);
    EXPECT_EQ(pc.movement.backSpeed, pc.movement.forwardSpeed);
    return pc.movement.forwardSpeed;
}

}  // namespace

TEST(WebSwing, StartsInOnePhysicsStepOnTheBuildingsSide) {
    struct Case {
        WebStreet::Building building;
        const char* side;
        bool left;
    } cases[] = {
        {WebStreet::rightWall(7.0f), "_Right", false},
        {WebStreet::leftWall(7.0f), "_Left", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        WebStreet::Setup setup = WebStreet::inTheAir();
        setup.buildings = {c.building};
        WebStreet s(setup);
        const Vector3 before = s.hero->transform().position();
        s.holdWeb();
        s.steps(1);

        EXPECT_TRUE(s.web->Webbing);
        EXPECT_FALSE(s.controller->enabled());
        EXPECT_FALSE(s.hero->getComponent<CharacterBody>()->enabled());
        EXPECT_TRUE(s.rig.rope->activeInHierarchy());
        EXPECT_FALSE(s.bone->isKinematic());
        Transform& stay = *s.hero->transform().parent();
        EXPECT_EQ(stay.object().name(), "Player_Stay");
        EXPECT_TRUE(stay.isChildOf(s.rig.ropeBone->transform()));
        // Re-anchored at the hero: it hangs where it was, leaning toward the anchor.
        EXPECT_LT((s.hero->transform().position() - before).magnitude(), 0.2f);
        EXPECT_GT(s.bone->velocity().z, 5.0f) << "the start's push goes along the hero's forward";

        const std::string state = s.heroState();
        EXPECT_TRUE(startsWith(state, "Web_Swing_")) << state;
        EXPECT_EQ(state, "Web_Swing_" + std::to_string(s.web->Which_Web_Swing_Anim + 1) + c.side);
        EXPECT_EQ(s.web->Was_Left, c.left);

        EXPECT_EQ(speedsOf(*s.controller), 22.0f);
        EXPECT_EQ(s.controller->jumping.maxFallingSpeed, 2.0f);
        EXPECT_FALSE(s.controller->grounded.currentlyGrounded);
        EXPECT_EQ(s.rope->Rope_Speed, 34.0f);
        EXPECT_TRUE(s.web->Webbed);
    }
}

TEST(WebSwing, EveryFourSwingAnimationsAndTheTestSetting) {
    WebStreet s(WebStreet::inTheAir());
    bool seen[4] = {};
    for (int i = 0; i < 40; ++i) {
        s.press(2);
        ASSERT_GE(s.web->Which_Web_Swing_Anim, 0);
        ASSERT_LE(s.web->Which_Web_Swing_Anim, 3);
        seen[s.web->Which_Web_Swing_Anim] = true;
    }
    for (bool b : seen)
        EXPECT_TRUE(b);

    // Without its animations the swing still takes its side from the rays.
    WebStreet quiet(WebStreet::inTheAir());
    quiet.web->Testing_Web_Anim = true;
    quiet.holdWeb();
    quiet.steps(1);
    EXPECT_TRUE(quiet.web->Webbing);
    EXPECT_EQ(quiet.heroState(), "Movement");
    EXPECT_FALSE(quiet.web->Was_Left);
}

// What holding, or letting go of, the web key does in each situation.
TEST(WebSwing, WhatTheWebKeyMayStartOrEnd) {
    enum class Situation {
        Free,
        NoBuildingInReach,
        PressedAgainstBuilding,
        PoleSwingTookTheKey,
        InsideBuilding
    };
    struct Case {
        const char* name;
        Situation situation;
        bool alreadySwinging;
        bool holdKey;
        int key;
        bool webbing;  // after one more physics step
    } cases[] = {
        {"free, web key", Situation::Free, false, true, KeyCode::Web, true},
        {"free, E", Situation::Free, false, true, KeyCode::E, true},
        {"no building in reach", Situation::NoBuildingInReach, false, true, KeyCode::Web, false},
        {"pressed against a building", Situation::PressedAgainstBuilding, false, true, KeyCode::Web, false},
        {"pole swing holds the key", Situation::PoleSwingTookTheKey, false, true, KeyCode::Web, false},
        {"inside a building", Situation::InsideBuilding, false, true, KeyCode::Web, false},
        {"swinging, released", Situation::Free, true, false, KeyCode::Web, false},
        {"swinging, out of reach, held", Situation::NoBuildingInReach, true, true, KeyCode::Web, true},
        {"swinging, pole swing takes the key", Situation::PoleSwingTookTheKey, true, true, KeyCode::Web,
         false},
        {"swinging inside, released", Situation::InsideBuilding, true, false, KeyCode::Web, true},
        {"swinging against a building, released", Situation::PressedAgainstBuilding, true, false,
         KeyCode::Web, false},
        {"swinging against a building, held", Situation::PressedAgainstBuilding, true, true, KeyCode::Web,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebStreet s(WebStreet::inTheAir());
        if (c.alreadySwinging) {
            s.holdWeb(true, c.key);
            s.steps(3);
            ASSERT_TRUE(s.web->Webbing);
        }
        switch (c.situation) {
            case Situation::Free:
            case Situation::NoBuildingInReach:
                break;
            case Situation::PressedAgainstBuilding:
                s.touch->touchTime = 1.0f;
                break;
            case Situation::PoleSwingTookTheKey:
                s.web->Allow_Web_Input_1 = false;
                break;
            case Situation::InsideBuilding:
                s.web->Allow_Web_Input_2 = false;
                break;
        }
        s.steps(1);  // the touch sensor takes the contact in
        // The reach as the next physics step reads it (the rays refresh it after that step).
        if (c.situation == Situation::NoBuildingInReach) s.rays->Building_Detected = false;
        s.holdWeb(c.holdKey, c.key);
        s.steps(1);
        EXPECT_EQ(s.web->Webbing, c.webbing);
    }
}

TEST(WebSwing, ALongPressLetsGoUprightIntoALetGoState) {
    WebStreet s(WebStreet::inTheAir());
    s.holdWeb();
    s.steps(30);
    ASSERT_NE(s.hero->transform().rotation().eulerAngles().x, 0.0f) << "hanging on the rope, the hero leans";
    const float yaw = s.hero->transform().eulerAngles().y;
    s.releaseWeb();
    s.steps(1);

    EXPECT_FALSE(s.web->Webbing);
    EXPECT_EQ(s.hero->transform().parent(), nullptr);
    EXPECT_FALSE(s.rig.rope->activeInHierarchy());
    EXPECT_TRUE(s.controller->enabled());
    EXPECT_TRUE(s.hero->getComponent<CharacterBody>()->enabled());
    const Vector3 e = s.hero->transform().eulerAngles();
    EXPECT_NEAR(Mathf::DeltaAngle(e.x, 0.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(e.z, 0.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(e.y, yaw), 0.0f, 1e-2f);

    // "Movement" is asked for first; the let-go cross-fade of the same step replaces it.
    ASSERT_TRUE(s.animator->isInTransition(0));
    const AnimatorStateInfo next = s.animator->getNextAnimatorStateInfo(0);
    EXPECT_EQ(next.name, "Let_Go_" + std::to_string(s.web->Which_Let_Go_Anim + 1) + "_Right");
    EXPECT_NEAR(s.animator->getAnimatorTransitionInfo(0).duration, 0.1f * next.length, 1e-4f);
    EXPECT_FALSE(s.web->Web_Zipped);
    EXPECT_EQ(s.boosts->requests, 0);
    EXPECT_EQ(s.controller->jumping.maxFallingSpeed, 40.0f);
    EXPECT_EQ(s.controller->gravity, 20.0f);
    // The swing's speed carries the fall.
    EXPECT_EQ(speedsOf(*s.controller), 22.0f);

    // A web drag after the let-go caps the fall at 10.
    s.web->webDragged = true;
    s.steps(1);
    EXPECT_EQ(s.controller->jumping.maxFallingSpeed, 10.0f);

    // The rope bone waits at rest for the next swing.
    EXPECT_TRUE(s.bone->isKinematic());
    EXPECT_EQ(s.bone->transform().localPosition(),
              s.rig.rope->transform().find("Rope_Initial")->localPosition());
}

TEST(WebSwing, TheNineLetGoStatesFollowTheSwingsSide) {
    for (const bool left : {false, true}) {
        WebStreet::Setup setup = WebStreet::inTheAir();
        setup.buildings = {left ? WebStreet::leftWall(7.0f) : WebStreet::rightWall(7.0f)};
        WebStreet s(setup);
        bool seen[9] = {};
        for (int i = 0; i < 60; ++i) {
            s.hero->transform().setPosition({0.0f, 12.0f, 0.0f});  // each swing drops the hero a little
            s.steps(1);
            s.press(20);
            const int choice = s.web->Which_Let_Go_Anim;
            ASSERT_GE(choice, 0);
            ASSERT_LE(choice, 8);
            seen[choice] = true;
            EXPECT_EQ(s.heroState(), "Let_Go_" + std::to_string(choice + 1) + (left ? "_Left" : "_Right"));
        }
        for (bool b : seen)
            EXPECT_TRUE(b);
    }
}

TEST(WebSwing, AShortPressZips) {
    for (const bool jumpAfter : {false, true}) {
        SCOPED_TRACE(jumpAfter ? "Jump pressed after the release" : "plain zip");
        WebStreet s(WebStreet::inTheAir(30.0f));
        s.press(10);  // 0.2 s
        EXPECT_TRUE(s.web->Web_Zipped);
        EXPECT_EQ(s.heroState(), "Web_Zip");
        if (jumpAfter) s.t.input().tap("Jump");

        // The boost runs from the release step for 0.35 s of steps counted down in 32-bit floats, and
        // one more that finds the time used up.
        int boostSteps = 1;
        for (float left = WebMechanics::kZipTime; left > 0.0f; left -= World::kFixedDeltaTime)
            ++boostSteps;
        int seen = 1;  // the release step
        while (s.web->Web_Zipped && seen < 40) {
            if (!jumpAfter) {
                EXPECT_EQ(speedsOf(*s.controller), 37.0f);
                EXPECT_EQ(s.controller->gravity, 45.0f);
            } else if (seen > 1) {
                EXPECT_EQ(speedsOf(*s.controller), s.web->Rope_Fall_Speed)
                    << "a jump keeps the swing's speed";
                EXPECT_EQ(s.controller->gravity, 20.0f);
            }
            ++seen;
            s.steps(1);
        }
        EXPECT_EQ(seen, boostSteps);
        s.steps(1);
        EXPECT_EQ(s.controller->gravity, 20.0f);
        EXPECT_EQ(s.boosts->requests, 1) << "one vertical boost per zip";
        s.steps(20);
        EXPECT_EQ(s.boosts->requests, 1);
    }
}

TEST(WebSwing, ThePressLengthThatStillZips) {
    // Measured before the press's last step: 15 steps held (0.3 s before the 16th) zip, 17 do not.
    struct Case {
        int steps;
        bool zip;
    } cases[] = {{1, true}, {10, true}, {15, true}, {17, false}, {40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        WebStreet s(WebStreet::inTheAir(30.0f));
        s.press(c.steps);
        EXPECT_EQ(s.web->Web_Zipped, c.zip);
        EXPECT_EQ(s.heroState() == "Web_Zip", c.zip);
        EXPECT_EQ(s.boosts->requests, c.zip ? 1 : 0);
    }
}
