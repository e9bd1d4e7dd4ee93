/*
 * Runs whole web swings on a small test street and checks the state each phase leaves behind.
 * Pressing the web key hands the hero from the player controller to the rope bone; releasing it
 * hands the hero back and ends in a zip after a short press or a let-go after a longer one.
 * Between these the tests follow the speeds, gravity and fall cap that the web writes into the
 * controller, which carry over from swing to swing until touchdown. Most checks count physics
 * steps of 0.02 s, because the web reads the key and its sensors there; a few run rendered frames
 * instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "WebFixture.h"
#include "hero/GroundDetection.h"
#include "hero/PropSwingMechanics.h"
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

// Searching backwards from position 0 can match only at the start, so the rest of the string is
// not scanned. "Web_Swing_3_Right" with "Web_Swing_" gives 0, hence true; an empty prefix matches
// any string.
bool startsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

// Returns the forward speed after checking that side and back equal it. Use it for swings, zips
// and falls only: on the ground the speeds differ (6 forward, 5.5 side and back) and these checks
// would fail.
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
        // On the rope both the controller and the character body are off, so neither moves the
        // hero against the rope. The hero hangs as a child of Player_Stay, itself below the rope
        // bone, whose rigid body now does the moving.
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
        // The animation index counts from 0 and the state names from 1: index 2 on a right wall is
        // "Web_Swing_3_Right".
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
    // The choice varies from swing to swing, so 40 short presses give each of the four indexes
    // ample chance to turn up.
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
    // With Testing_Web_Anim set the swing runs but the animator stays in its ground state.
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
    // Reach and touch only guard the start: a running swing survives losing either condition while
    // the key is held. Allow_Web_Input_1 going false ends a swing even with the key down, whereas
    // Allow_Web_Input_2 going false blocks the release as well as the start, so a swing inside a
    // building goes on after the key is up.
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
            // The swing has to start before the situation is set up, since most of the situations
            // would refuse it.
            s.holdWeb(true, c.key);
            s.steps(3);
            ASSERT_TRUE(s.web->Webbing);
        }
        switch (c.situation) {
            case Situation::Free:
            case Situation::NoBuildingInReach:
                break;
            case Situation::PressedAgainstBuilding:
                // A full second of touch outlasts the two steps that follow, so it cannot run out
                // before the result is read.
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
    // 30 steps are 0.6 s, well past the press length that still zips.
    s.steps(30);
    ASSERT_NE(s.hero->transform().rotation().eulerAngles().x, 0.0f) << "hanging on the rope, the hero leans";
    // Taken while still on the rope: the release must clear the lean but keep this heading.
    const float yaw = s.hero->transform().eulerAngles().y;
    s.releaseWeb();
    s.steps(1);

    EXPECT_FALSE(s.web->Webbing);
    EXPECT_EQ(s.hero->transform().parent(), nullptr);
    EXPECT_FALSE(s.rig.rope->activeInHierarchy());
    EXPECT_TRUE(s.controller->enabled());
    EXPECT_TRUE(s.hero->getComponent<CharacterBody>()->enabled());
    const Vector3 e = s.hero->transform().eulerAngles();
    // Angles are compared as wrapped differences, because a tiny negative tilt may read as nearly
    // 360 degrees: 359.9999 is 0.0001 away from 0, not 359.9999.
    EXPECT_NEAR(Mathf::DeltaAngle(e.x, 0.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(e.z, 0.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(e.y, yaw), 0.0f, 1e-2f);

    // "Movement" is asked for first; the let-go cross-fade of the same step replaces it.
    ASSERT_TRUE(s.animator->isInTransition(0));
    const AnimatorStateInfo next = s.animator->getNextAnimatorStateInfo(0);
    EXPECT_EQ(next.name, "Let_Go_" + std::to_string(s.web->Which_Let_Go_Anim + 1) + "_Right");
    // The cross-fade takes a tenth of the target clip, so a 2 s clip would blend in over 0.2 s.
    EXPECT_NEAR(s.animator->getAnimatorTransitionInfo(0).duration, 0.1f * next.length, 1e-4f);
    EXPECT_FALSE(s.web->Web_Zipped);
    // A long press asks for no vertical boost; that belongs to the zip.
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
    // Compared exactly and in local space: the bone goes back to the very place Rope_Initial
    // marks, wherever the rope itself is.
    EXPECT_EQ(s.bone->transform().localPosition(),
              s.rig.rope->transform().find("Rope_Initial")->localPosition());
}

TEST(WebSwing, TheNineLetGoStatesFollowTheSwingsSide) {
    for (const bool left : {false, true}) {
        WebStreet::Setup setup = WebStreet::inTheAir();
        setup.buildings = {left ? WebStreet::leftWall(7.0f) : WebStreet::rightWall(7.0f)};
        WebStreet s(setup);
        bool seen[9] = {};
        // 60 swings per side give each of the nine let-go states ample chance to come up; the side
        // suffix must be right in every one of them.
        for (int i = 0; i < 60; ++i) {
            s.hero->transform().setPosition({0.0f, 12.0f, 0.0f});  // each swing drops the hero a little
            s.steps(1);
            // 20 steps are 0.4 s, too long for a zip, so each press ends in a let-go state.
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
        // Starting at 30 m leaves the boost room to run out before a touchdown resets the speeds.
        WebStreet s(WebStreet::inTheAir(30.0f));
        s.press(10);  // 0.2 s
        EXPECT_TRUE(s.web->Web_Zipped);
        EXPECT_EQ(s.heroState(), "Web_Zip");
        // The tap comes after the release step, so the first step that can act on it is the next
        // one. That is why the loop below checks the jump case only from its second pass.
        if (jumpAfter) s.t.input().tap("Jump");

        // The boost runs from the release step for 0.35 s of steps counted down in 32-bit floats, and
        // one more that finds the time used up.
        int boostSteps = 1;
        // 0.35 s in steps of 0.02 s takes 18 subtractions: 17 leave about 0.01 s, the 18th goes
        // below zero. With the closing step the count is 19.
        for (float left = WebMechanics::kZipTime; left > 0.0f; left -= World::kFixedDeltaTime)
            ++boostSteps;
        int seen = 1;  // the release step
        // The bound of 40 ends the loop if the zip never stops; the count check then fails instead
        // of the test hanging.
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
        // The zip's gravity of 45 must be gone one step after the zip is over.
        s.steps(1);
        EXPECT_EQ(s.controller->gravity, 20.0f);
        EXPECT_EQ(s.boosts->requests, 1) << "one vertical boost per zip";
        // A further 0.4 s of falling shows that the boost request is not repeated after the zip.
        s.steps(20);
        EXPECT_EQ(s.boosts->requests, 1);
    }
}

TEST(WebSwing, ThePressLengthThatStillZips) {
    // Measured before the press's last step: 15 steps held (0.3 s before the 16th) zip, 17 do not.
    struct Case {
        int steps;
        // 16 steps are left out on purpose of range: measured before the last step they come to 15
        // x 0.02 = 0.3 s, right on the limit, where float rounding decides. 15 steps measure 0.28
        // s and 17 measure 0.32 s.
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

TEST(WebSwing, ChainedSwingsSpeedUpUntilTouchdown) {
    WebStreet s(WebStreet::inTheAir(30.0f));
    struct Expect {
        float firstStep;  // controller speeds in the swing's first step
        float after;      // and from its second step on
        float ropeSpeed;
    } chain[] = {{22, 22, 34}, {24, 24, 35}, {26, 25, 35}, {27, 25, 35}};
    for (const Expect& e : chain) {
        s.holdWeb();
        s.steps(1);
        EXPECT_EQ(speedsOf(*s.controller), e.firstStep);
        // With the first step this makes 0.42 s, too long for a zip, whose speed of 37 would hide
        // the chain's.
        s.steps(20);
        EXPECT_EQ(speedsOf(*s.controller), e.after);
        EXPECT_EQ(s.web->Rope_Fall_Speed, e.after);
        EXPECT_EQ(s.rope->Rope_Speed, e.ropeSpeed);
        s.releaseWeb();
        s.steps(2);
        EXPECT_TRUE(s.web->Webbed);
        EXPECT_EQ(speedsOf(*s.controller), e.after) << "the fall keeps the swing's speed";
    }

    s.land();
    EXPECT_FALSE(s.web->Webbed);
    // Touchdown takes the kept speed back to 20 and the rope speed to 30, the values the chain
    // started from.
    EXPECT_EQ(s.web->Rope_Fall_Speed, 20.0f);
    EXPECT_EQ(s.rope->Rope_Speed, 30.0f);
    EXPECT_EQ(s.controller->movement.forwardSpeed, 6.0f);
    EXPECT_EQ(s.controller->movement.sideSpeed, 5.5f);
    EXPECT_EQ(s.controller->movement.backSpeed, 5.5f);
    EXPECT_EQ(s.heroState(), "Movement");
    // Once per touchdown: a speed another ability gives on the ground stays.
    s.web->Rope_Fall_Speed = 24.0f;
    s.steps(2);
    EXPECT_EQ(s.web->Rope_Fall_Speed, 24.0f);
    // Put back by hand, because the touchdown reset has already run; left at 24, the next swing
    // would start at 26 instead of 22.
    s.web->Rope_Fall_Speed = 20.0f;

    // The next swing starts the chain again.
    s.holdWeb();
    s.steps(1);
    EXPECT_EQ(speedsOf(*s.controller), 22.0f);
}

// Every physics step without a web rewrites the controller's tuning, except where an ability vetoes it.
TEST(WebSwing, TheTuningRewriteAndItsVetoes) {
    // The values index the flags array below, so both must keep the same order.
    enum Veto { None, Move1, Move2, Move3, Move4, Move5, Move6, Move7, Gravity, Fall1, Fall2, PoleSwung };
    struct Case {
        bool grounded;
        Veto veto;
        // Side and back equal the forward speed in the air (7) but are 5.5 when it is 6. The row
        // {false, Gravity, 7, -1, 40} reads: airborne, speeds rewritten to 7, gravity left at 99,
        // cap rewritten to 40. A movement veto counts on the ground; in the air Move1 does not
        // stop the rewrite.
        float speeds;  // forward speed afterwards (side and back follow); -1: left as it was
        float gravity;
        float cap;
    } cases[] = {
        {true, None, 6, 20, 40},        {true, Move1, -1, 20, 40},   {true, Move2, -1, 20, 40},
        {true, Move3, -1, 20, 40},      {true, Move4, -1, 20, 40},   {true, Move5, -1, 20, 40},
        {true, Move6, -1, 20, 40},      {true, Move7, -1, 20, 40},   {true, Gravity, 6, -1, 40},
        {true, Fall1, 6, 20, -1},       {true, Fall2, 6, 20, -1},    {false, None, 7, 20, 40},
        {false, Move1, 7, 20, 40},      {false, Gravity, 7, -1, 40}, {false, Fall2, 7, 20, -1},
        {false, PoleSwung, -1, 20, 40},
    };
    // Differs from every value the web writes in these cases, so finding 99 afterwards means that
    // the field was left alone.
    const float kOther = 99.0f;  // what another ability wrote
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.grounded ? "grounded" : "airborne") << ", veto " << c.veto);
        WebStreet s(c.grounded ? WebStreet::Setup{} : WebStreet::inTheAir());
        ASSERT_EQ(s.ground->isGrounded, c.grounded);
        WebMechanics& w = *s.web;
        // None has no flag to clear, and PoleSwung is a field of another component, so both are
        // null here and PoleSwung is set separately.
        bool* flags[] = {nullptr,
                         &w.Allow_Movement,
                         &w.Allow_Movement_2,
                         &w.Allow_Movement_3,
                         &w.Allow_Movement_4,
                         &w.Allow_Movement_5,
                         &w.Allow_Movement_6,
                         &w.Allow_Movement_7,
                         &w.allowGravity,
                         &w.Allow_Falling_Speed,
                         &w.Allow_Falling_Speed2,
                         nullptr};
        if (flags[c.veto]) *flags[c.veto] = false;
        if (c.veto == PoleSwung) s.hero->getComponent<PropSwingMechanics>()->Swung = true;
        PlayerController& pc = *s.controller;
        pc.movement.forwardSpeed = pc.movement.sideSpeed = pc.movement.backSpeed = kOther;
        pc.gravity = kOther;
        pc.jumping.maxFallingSpeed = kOther;
        // One step is enough for the rewrite; the 99s go in right before it so that nothing else
        // has replaced them.
        s.steps(1);
        const float side = c.speeds == 6 ? 5.5f : c.speeds;
        EXPECT_EQ(pc.movement.forwardSpeed, c.speeds < 0 ? kOther : c.speeds);
        EXPECT_EQ(pc.movement.sideSpeed, c.speeds < 0 ? kOther : side);
        EXPECT_EQ(pc.movement.backSpeed, c.speeds < 0 ? kOther : side);
        EXPECT_EQ(pc.gravity, c.gravity < 0 ? kOther : c.gravity);
        EXPECT_EQ(pc.jumping.maxFallingSpeed, c.cap < 0 ? kOther : c.cap);
    }

    // On the rope the speeds and the cap are the rope's, unless a pole swing has the controller.
    for (const bool swung : {false, true}) {
        SCOPED_TRACE(swung ? "pole swing" : "web swing");
        WebStreet s(WebStreet::inTheAir());
        s.hero->getComponent<PropSwingMechanics>()->Swung = swung;
        s.holdWeb();
        // The swing is running before the 99s are written, so the next step tests the rewrite on
        // the rope and not the start of the swing.
        s.steps(2);
        PlayerController& pc = *s.controller;
        pc.movement.forwardSpeed = pc.movement.sideSpeed = pc.movement.backSpeed = kOther;
        pc.jumping.maxFallingSpeed = kOther;
        s.steps(1);
        EXPECT_EQ(speedsOf(pc), swung ? kOther : 22.0f);
        EXPECT_EQ(pc.jumping.maxFallingSpeed, swung ? kOther : 2.0f);
    }
}

TEST(WebSwing, TheRealRopeCarriesTheHeroAlongTheStreet) {
    WebStreet s(WebStreet::inTheAir());
    const Vector3 start = s.hero->transform().position();
    s.t.input().setStick(0.0f, 1.0f);
    s.holdWeb();
    float lowest = start.y, lowestZ = 0.0f;
    Vector3 p = start;
    for (int frame = 0; frame < 72; ++frame) {  // 1.2 s at 60 frames per second
        s.t.step(1);
        p = s.hero->transform().position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        // Height and z are recorded together, so that lowestZ tells where along the street the
        // bottom of the arc lies.
        if (p.y < lowest) {
            lowest = p.y;
            lowestZ = p.z;
        }
    }
    // The rig's anchor is an offset from the hero; adding the start position gives the world point
    // the swing hangs from, as the hero starts with no turn.
    const Vector3 anchor = start + ropeRigSettings().anchor;
    EXPECT_LT(lowest, start.y - 0.5f) << "the hero drops into the swing";
    EXPECT_NEAR(lowestZ, anchor.z, 2.0f) << "its lowest point is under the anchor";
    EXPECT_GT(p.y, lowest + 2.0f) << "and it rises beyond";
    EXPECT_GT(p.z, anchor.z + 5.0f);
    EXPECT_NEAR(p.x, start.x, 0.5f) << "along the street";

    s.releaseWeb();
    s.t.step(2);  // a frame of 1/60 s may hold no physics step
    EXPECT_EQ(s.hero->transform().parent(), nullptr);
    const float letGoZ = s.hero->transform().position().z;
    EXPECT_GT(letGoZ, anchor.z + 5.0f) << "it lets go where the swing took it";

    // It flies on at the swing's speed, comes down and gets its ground speeds back.
    for (int frame = 0; frame < 300 && !s.ground->isGrounded; ++frame)
        s.t.step(1);
    // The loop before it gives up after 300 frames (5 s), so this tells a landing from a timeout.
    ASSERT_TRUE(s.ground->isGrounded);
    // Two frames are 0.033 s and so hold at least one physics step, which writes the ground speeds
    // after the touchdown.
    s.t.step(2);
    EXPECT_GT(s.hero->transform().position().z, letGoZ + 10.0f);
    EXPECT_EQ(s.controller->movement.forwardSpeed, 6.0f);
    EXPECT_EQ(s.controller->movement.sideSpeed, 5.5f);
    EXPECT_EQ(s.controller->movement.backSpeed, 5.5f);
    EXPECT_EQ(s.web->Rope_Fall_Speed, 20.0f);
    EXPECT_FALSE(s.web->Webbed);
}

TEST(WebSwing, EachSwingHangsFromAheadOfTheHeroWhereverItIs) {
    WebStreet s(WebStreet::inTheAir(20.0f));
    struct Place {
        Vector3 at;
        float yaw;
    } places[] = {
        {{0.0f, 20.0f, 0.0f}, 90.0f}, {{-3.0f, 25.0f, 60.0f}, -90.0f}, {{2.0f, 15.0f, -40.0f}, 180.0f}};
    // A reference, not a copy: each later read gives the anchor's place for the current swing.
    const Transform& anchor = *s.rig.rope->transform().find("Rope_Anchor");
    for (const Place& p : places) {
        SCOPED_TRACE(testing::Message() << "yaw " << p.yaw);
        s.hero->transform().setPositionAndRotation(p.at, Quaternion::Euler(0.0f, p.yaw, 0.0f));
        s.steps(2);  // the rig follows the hero between swings
        const Vector3 from = s.hero->transform().position();
        const Quaternion facing = s.hero->transform().rotation();
        s.holdWeb();
        s.steps(1);
        ASSERT_TRUE(s.web->Webbing);
        EXPECT_LT((s.hero->transform().position() - from).magnitude(), 0.2f) << "no jump onto the rope";
        // The offset is turned by the hero's heading before it is added, so the anchor lies ahead
        // of the hero at any yaw.
        EXPECT_LT((anchor.position() - (from + facing * ropeRigSettings().anchor)).magnitude(), 1e-3f);
        // Projected onto the hero's forward: with a yaw of 90 or 180 degrees the z velocity alone
        // would not show a push ahead.
        EXPECT_GT(Vector3::Dot(s.bone->velocity(), facing * Vector3::forward()), 5.0f);
        s.releaseWeb();
        s.steps(1);
    }
}

TEST(WebSwing, ASwingFromTheStreetNeverTakesTheHeroBelowIt) {
    // The rope is longer than its anchor is high: from the street, its lowest point lies under it.
    for (float dt : {1.0f / 60.0f, 0.333f}) {
        SCOPED_TRACE(testing::Message() << "frames of " << dt << " s");
        WebStreet s;
        s.t.input().setStick(0.0f, 1.0f);
        s.t.step(3, dt);
        s.holdWeb();
        float lowest = s.hero->transform().position().y;
        bool swung = false;
        // Covers 3 s in either case: about 180 short frames or 10 long ones.
        for (int frame = 0; frame * dt < 3.0f; ++frame) {
            s.t.step(1, dt);
            // Remembers that a swing happened at any time, since it need not still be running at
            // the end.
            swung = swung || s.web->Webbing;
            lowest = std::min(lowest, s.hero->transform().position().y);
        }
        EXPECT_TRUE(swung);
        EXPECT_GE(lowest, 0.0f) << "the street's top is at 0";
        // Physics step by physics step too: what the sensors and the camera see in between.
        s.releaseWeb();
        // A fresh swing from the ground; lowest is kept from the first part, so the final check
        // covers both.
        s.land();
        s.holdWeb();
        for (int step = 0; step < 150; ++step) {
            s.steps(1);
            lowest = std::min(lowest, s.hero->transform().position().y);
        }
        EXPECT_GE(lowest, 0.0f);
        EXPECT_GT(s.hero->transform().position().z, 5.0f) << "the swing still carries the hero along";
    }
}

TEST(WebSwing, LetGoInsideABuildingTheHeroIsPutWhereTheSwingLastHadItFree) {
    // A block across the street ahead, from z = 4 on, set a little into the ground as the city's are:
    // the swing carries the hero deep into it, where its bottom face is the nearest way out.
    WebStreet::Setup setup = WebStreet::inTheAir(2.0f);
    // Centre and size put the block from z = 4 to 44 and from y = -0.1 to 39.9. It is added to the
    // setup's own buildings, which stay in place.
    setup.buildings.push_back({{0.0f, 19.9f, 24.0f}, {13.0f, 40.0f, 40.0f}});
    WebStreet s(setup);
    s.t.input().setStick(0.0f, 1.0f);
    s.holdWeb();
    bool inside = false;
    for (int step = 0; step < 200 && !inside; ++step) {
        s.steps(1);
        const Vector3 p = s.hero->transform().position();
        // Past z = 7.5 the front face is more than 3.5 m away, while below y = 2 the bottom face
        // is less than 2.1 m away. Pushing the hero out by the shortest way would therefore send
        // it under the street.
        inside = s.web->Webbing && p.z > 7.5f && p.y < 2.0f;
    }
    ASSERT_TRUE(inside) << "the fixture's swing reaches into the block";
    // The stick lets go too: pushed on, it would hang the falling hero on the block's face.
    s.t.input().setStick(0.0f, 0.0f);
    s.releaseWeb();
    for (int step = 0; step < 100; ++step) {
        s.steps(1);
        const Vector3 p = s.hero->transform().position();
        // Checked after each of the 100 steps (2 s), so even a brief dip below the street or a
        // moment inside the block fails, not just a wrong resting place.
        ASSERT_GE(p.y, 0.0f) << "step " << step;
        ASSERT_LT(p.z, 4.0f) << "outside the block, step " << step;
    }
    EXPECT_TRUE(s.ground->isGrounded) << "down on the street in front of it";
}
