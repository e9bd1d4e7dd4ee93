/*
 * Plays the hero's extra moves on a test street and checks their timing and what they change in
 * the controller, the web and the animator: the charged jump, the jump off a wall, the dodge and
 * the powers that the game state can own or disable. PowerStreet adds that game state to the web
 * tests' street and keeps pointers to the components under test. A test presses or holds a button,
 * advances the world by frames or by steps of 0.02 s, then reads public fields. Nothing moves
 * between those advances, so an expectation describes the last frame run.
 */
#include <gtest/gtest.h>

#include "WebFixture.h"
#include "contract/AnimationNames.h"
#include "contract/InputNames.h"
#include "contract/PowerNames.h"
#include "contract/Tags.h"
#include "game_state/GameManager.h"
#include "hero/CameraController.h"
#include "hero/DefendMechanic.h"
#include "hero/GroundDetection.h"
#include "hero/JumpClimb.h"
#include "hero/JumpHeightIncrease.h"
#include "hero/PlayerAttack.h"
#include "hero/SideWallRun.h"
#include "hero/SuperPowerMechanics.h"
#include "hero/WallDetection.h"
#include "hero/WebMechanics.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"
#include "player_controller/PlayerController.h"

using namespace ch;
using namespace ch::test;

namespace {

constexpr float kFrame = 1.0f / 60.0f;  // s

/// Reports the hero climbing in the frame it is armed, before the abilities look (the controller's
/// own climbing would drop it on the open street).
class ClimbingNow : public Component {
    CH_COMPONENT(ClimbingNow)
  public:
    bool armed = false;
    int executionOrder() const override { return -10; }
    void onFrame() override {
        // Arming works once: the flag drops after the first frame, also when the object has no
        // controller, so a second climb has to be armed again.
        if (!armed) return;
        if (auto* pc = object().getComponent<PlayerController>()) pc->currentlyClimbingWall = true;
        armed = false;
    }
};

/// The game's hero on the street, with the game state (its powers as a test save sets them).
struct PowerStreet : WebStreet {
    explicit PowerStreet(const Setup& setup = Setup{}) : WebStreet(setup) {
        t.build([&](World& w) { gm = &w.createObject("GameState").addComponent<GameManager>(); });
        t.step(2);  // the manager names itself, the powers find it
        charge = hero->getComponent<JumpHeightIncrease>();
        climb = hero->getComponent<JumpClimb>();
        defend = hero->getComponent<DefendMechanic>();
        powers = hero->getComponent<SuperPowerMechanics>();
    }
    // Writes the same state to all four powers at once. It changes stored values and nothing else:
    // the hero's abilities follow when the next frame runs, so a test advances the world before it
    // looks.
    void own(int owned, int disabled) {
        gm->Super_Power_2_Owned = gm->Super_Power_3_Owned = gm->Super_Power_4_Owned =
            gm->Super_Power_5_Owned = owned;
        gm->Super_Power_2_Disabled = gm->Super_Power_3_Disabled = gm->Super_Power_4_Disabled =
            gm->Super_Power_5_Disabled = disabled;
    }
    // Needs at least one entry in the list, as at(0) has no fallback; the refused-jump test
    // empties the list and so can't use this.
    float firstJump() const { return controller->jumping.numberAndHeightOfJumps.at(0); }
    float speedsSum() const {
        return controller->movement.forwardSpeed + controller->movement.sideSpeed +
               controller->movement.backSpeed;
    }
    void hold(const char* button, bool held = true) { t.input().hold(button, held); }

    GameManager* gm = nullptr;
    JumpHeightIncrease* charge = nullptr;
    JumpClimb* climb = nullptr;
    DefendMechanic* defend = nullptr;
    SuperPowerMechanics* powers = nullptr;
};

}  // namespace

// The jump height climbs from 12 by 9 a second to 27, the air speed from 7 by 3 a second to 12.
// Both gaps, 15 / 9 and 5 / 3, take 1.67 s, so the two charges fill together.
TEST(ChargedJump, HoldingChargesPosesAndStopsThenTheChargeIsDroppedAfterTakeOff) {
    PowerStreet s;
    s.land();
    ASSERT_EQ(s.firstJump(), 12.0f);
    ASSERT_EQ(s.web->Jumped_Air_Speed, 7.0f);

    s.hold(InputButtons::Jump);
    s.t.run(0.1f);
    EXPECT_GT(s.firstJump(), 12.0f);
    // 0.1 s of charge makes 12.9, still under the 14 at which the gauge starts to move.
    EXPECT_NEAR(s.firstJump(), 12.0f + 9.0f * 0.1f, 0.1f);
    EXPECT_NEAR(s.web->Jumped_Air_Speed, 7.0f + 3.0f * 0.1f, 0.05f);
    EXPECT_FALSE(s.charge->Play_Hold_Anim) << "a short hold neither poses";
    EXPECT_TRUE(s.web->Allow_Movement_3) << "nor stops the hero";
    EXPECT_EQ(s.charge->currentJumpHeight_Smooth, 12.0f) << "the gauge waits for a height above 14";

    // 0.5 s held in total, so the height is near 16.5: past the gauge's threshold and long enough
    // for the pose.
    s.t.run(0.4f);
    EXPECT_TRUE(s.charge->Play_Hold_Anim);
    EXPECT_EQ(s.heroState(), PowerStates::HoldToJump);
    EXPECT_FALSE(s.web->Allow_Movement_3);
    EXPECT_EQ(s.speedsSum(), 0.0f);
    EXPECT_NEAR(s.firstJump(), 12.0f + 9.0f * 0.5f, 0.15f);
    EXPECT_GT(s.charge->currentJumpHeight_Smooth, 12.0f) << "the gauge follows";
    EXPECT_LT(s.charge->currentJumpHeight_Smooth, s.firstJump()) << "smoothed";

    // 2 s held in total would give 30 and 13 unclamped, well beyond the limits of 27 and 12.
    s.t.run(1.5f);
    // Clamped at the start of each frame: the frame's charge may run over until the next.
    EXPECT_NEAR(s.firstJump(), 27.0f, 9.0f * kFrame) << "a full charge";
    EXPECT_NEAR(s.web->Jumped_Air_Speed, 12.0f, 3.0f * kFrame + 0.001f);

    // The release jumps; the charge lasts 0.3 s after take-off.
    s.hold(InputButtons::Jump, false);
    // Take-off may lag the release by some frames. The limit of 30, half a second, turns a jump
    // that fails into a failed assertion instead of an endless loop.
    int frames = 0;
    while (s.ground->isGrounded && frames < 30) {
        s.t.step(1);
        ++frames;
    }
    ASSERT_FALSE(s.ground->isGrounded) << "the charged jump took off";
    EXPECT_TRUE(s.web->Allow_Movement_3);
    EXPECT_EQ(s.charge->Hold_Time, 0.0f);
    // 0.2 s lies inside the 0.3 s for which the charge lasts, and 0.35 s lies beyond it. The
    // height is exactly 27 now because a frame without new charge leaves the clamped value alone.
    s.t.run(0.2f);
    EXPECT_EQ(s.firstJump(), 27.0f);
    s.t.run(0.15f);
    EXPECT_EQ(s.firstJump(), 12.0f);
    EXPECT_EQ(s.web->Jumped_Air_Speed, 7.0f);
    EXPECT_GT(s.hero->transform().position().y, 4.0f) << "higher than an uncharged jump gets this soon";
}

TEST(ChargedJump, ARefusedChargedJumpLeavesTheHeroAbleToWalk) {
    PowerStreet s;
    s.land();
    // With no jump in the list the release can't lift the hero, so taking off can't be what gives
    // him his movement back.
    s.controller->jumping.numberAndHeightOfJumps.clear();  // the controller takes no jump
    s.hold(InputButtons::Jump);
    s.t.run(0.5f);
    ASSERT_FALSE(s.web->Allow_Movement_3);
    s.hold(InputButtons::Jump, false);
    s.t.step(2);
    ASSERT_TRUE(s.ground->isGrounded);
    EXPECT_TRUE(s.web->Allow_Movement_3);
    EXPECT_FALSE(s.charge->Play_Hold_Anim);

    const Vector3 before = s.hero->transform().position();
    s.t.input().setStick(0.0f, 1.0f);
    s.t.run(0.5f);
    EXPECT_GT(Vector3::Distance(s.hero->transform().position(), before), 1.0f);
}

TEST(ChargedJump, SkydiveAfterALongFallAndTheRunButtonOnlyOnTheGround) {
    PowerStreet s(WebStreet::inTheAir(300.0f));
    EXPECT_FALSE(s.controller->movement.running.useRunningButton);
    // Out of another state the wait is 0.7 s.
    s.animator->play(AnimStates::Falling);
    s.t.step(1);
    ASSERT_EQ(s.heroState(), AnimStates::Falling);
    // The wait is bracketed: about 0.62 s after entering the state the skydive is still off, about
    // 0.77 s after it is on.
    s.t.run(0.6f);
    EXPECT_FALSE(s.animator->getBool(PowerParams::FallSkydive));
    s.t.run(0.15f);
    EXPECT_TRUE(s.animator->getBool(PowerParams::FallSkydive));
    s.land();
    s.t.run(0.1f);
    EXPECT_TRUE(s.controller->movement.running.useRunningButton);
    EXPECT_FALSE(s.animator->getBool(PowerParams::FallSkydive));
    EXPECT_EQ(s.charge->Falling_Time, JumpHeightIncrease::kSkydiveWait);
}

TEST(JumpClimb, JumpOffAWallHoldsTheControllerOffAtTheSpotThenBoosts) {
    PowerStreet s;
    s.land();
    const Vector3 spot = s.climb->Jump_Spot->transform().position();
    s.hero->addComponent<ClimbingNow>().armed = true;
    s.t.tap(InputButtons::Jump);
    EXPECT_FALSE(s.controller->enabled());
    EXPECT_NEAR(Vector3::Distance(s.hero->transform().position(), spot), 0.0f, 0.05f);
    EXPECT_FALSE(s.climb->Revert_Player);
    // Starts at 1 because the tap's own frame already left the controller off.
    int offFrames = 1;
    while (!s.controller->enabled() && offFrames < 10) {
        s.t.step(1);
        ++offFrames;
    }
    EXPECT_NEAR(offFrames * kFrame, JumpClimb::kSettleTime, kFrame + 0.001f);
    EXPECT_TRUE(s.climb->Revert_Player);
    EXPECT_FALSE(s.controller->currentlyClimbingWall) << "switching the controller off ended the climb";
    // Measured once the controller is back, so the move to the spot doesn't count as part of the
    // boost.
    const float startY = s.hero->transform().position().y;
    s.t.run(0.2f);
    EXPECT_GT(s.hero->transform().position().y, startY + 1.0f) << "the boost";
}

TEST(Dodge, HeldOnFlatGroundDashesTowardThePointForItsTime) {
    PowerStreet s;
    s.land();
    s.steps(10);  // settled
    auto* camera = s.defend->playerCameraScript.get();
    ASSERT_NE(camera, nullptr);
    const Vector3 start = s.hero->transform().position();
    const Vector3 point = s.defend->defendPoint->transform().position();

    s.hold(InputButtons::Defend);
    s.steps(1);
    EXPECT_TRUE(s.defend->defending) << "at once";
    EXPECT_FALSE(s.web->Allow_Movement_5);
    EXPECT_FALSE(camera->allowCamRot2);
    EXPECT_EQ(s.speedsSum(), 0.0f);
    EXPECT_EQ(s.heroState(), PowerStates::Dodge);
    // Let go after one step: the dash runs on its own time, and no second dodge follows the first.
    s.hold(InputButtons::Defend, false);

    s.steps(25);  // 0.5 s of dash
    const Vector3 p = s.hero->transform().position();
    // Height is left out so that small settling doesn't count. 5 units in 0.5 s is a dash of 10 a
    // second.
    EXPECT_NEAR(Vector3::Distance({p.x, 0.0f, p.z}, {start.x, 0.0f, start.z}), 5.0f, 0.3f);
    EXPECT_LT(Vector3::Distance(p, point), Vector3::Distance(start, point)) << "toward the point";
    EXPECT_EQ(s.defend->defendPoint->transform().position(), point) << "the destination holds still";
    EXPECT_TRUE(s.defend->defending);

    // 1 + 25 + 31 steps make 1.14 s, just past the end of the dodge.
    s.steps(31);  // the rest of 1.1 s
    EXPECT_FALSE(s.defend->defending);
    EXPECT_TRUE(s.web->Allow_Movement_5);
    EXPECT_TRUE(camera->allowCamRot2);
    EXPECT_EQ(s.defend->defendFollow->transform().position(), s.hero->transform().position())
        << "the follow takes the hero's pose again";
}

TEST(Dodge, AWallOrTheAirStopsItAndANewOneWaitsForSettledGround) {
    for (const bool wall : {true, false}) {
        SCOPED_TRACE(wall ? "wall" : "air");
        PowerStreet s;
        s.land();
        s.steps(10);
        s.hold(InputButtons::Defend);
        s.steps(5);
        ASSERT_TRUE(s.defend->defending);
        auto* detector = s.defend->wallDetector->getComponent<WallDetection>();
        // No wall is built: the detector's hold time is set by hand and keeps its flag up for
        // about 0.3 s.
        if (wall)
            detector->wallTouchTime = 0.3f;
        else
            s.hero->transform().setPosition(s.hero->transform().position() + Vector3{0.0f, 3.0f, 0.0f});
        s.t.step(1);
        s.steps(1);
        EXPECT_FALSE(s.defend->defending) << "stops at once";
        EXPECT_EQ(s.defend->defendTime, 0.0f);
        if (!wall) s.land();
        // Held on: no dodge while the wall lasts; once clear (or landed), 0.1 s later.
        while (detector->touchingWall || !s.ground->isGrounded) {
            s.steps(1);
            ASSERT_FALSE(s.defend->defending);
        }
        // 4 steps are 0.08 s and 2 more make 0.12 s, on either side of the 0.1 s wait.
        s.steps(4);
        EXPECT_FALSE(s.defend->defending) << "not at once";
        s.steps(2);
        EXPECT_TRUE(s.defend->defending) << "0.1 s later";
    }
}

TEST(Dodge, TheWebDragPoseStartsNoDodgeButLetsARunningOneFinish) {
    PowerStreet s;
    s.land();
    s.steps(10);
    // The web drag's pose clears the flag in its frame step once the animator is in it; the dodge
    // reads it in the next physics step.
    Animator* animator = s.hero->getComponent<Animator>();
    animator->play(AnimStates::WebDragGround);
    s.steps(2);
    s.hold(InputButtons::Defend);
    s.steps(5);
    EXPECT_FALSE(s.defend->defending);
    animator->play(AnimStates::Movement);
    for (int i = 0; i < 5 && !s.defend->defending; ++i)
        s.steps(1);
    ASSERT_TRUE(s.defend->defending);
    animator->play(AnimStates::WebDragGround);
    s.steps(2);
    s.hold(InputButtons::Defend, false);
    // 0.4 s more is well short of the dodge's 1.1 s, so a dodge that had ended here would have
    // been cut off.
    s.steps(20);
    EXPECT_TRUE(s.defend->defending);
}

TEST(SuperPowers, APowerIsOnWhileOwnedAndNotSwitchedOff) {
    struct Case {
        int owned, disabled;
        bool on;
    };
    // Just a disabled value of 1 switches an owned power off; 2 leaves it on, so the value can't
    // be read as a plain true or false.
    for (const Case c : {Case{1, 0, true}, Case{1, 1, false}, Case{1, 2, true}, Case{0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "owned " << c.owned << " disabled " << c.disabled);
        PowerStreet s;
        s.own(c.owned, c.disabled);
        s.t.step(1);
        EXPECT_EQ(s.powers->webShootEnabled, c.on);
        EXPECT_EQ(s.powers->superStrengthEnabled, c.on);
        EXPECT_EQ(s.powers->superSpeedEnabled, c.on);
        EXPECT_EQ(s.powers->flightEnabled, c.on);
        // Strength and speed apply at once.
        auto* attack = s.powers->playerAttackScript.get();
        ASSERT_NE(attack, nullptr);
        EXPECT_EQ(attack->superStrength, c.on);
        EXPECT_EQ(attack->meleeDamage, c.on ? 30.0f : PlayerAttack::kGroundDamage);
        EXPECT_EQ(s.controller->movement.running.runSpeedMultiple, c.on ? 8.0f : 1.5f);
    }
}

TEST(SuperPowers, TheSpeedEffectShowsOnlyWhileSprintingOnTheGround) {
    PowerStreet s;
    s.own(1, 0);
    s.land();
    SceneObject* fx = s.powers->speedFX.get();
    ASSERT_NE(fx, nullptr);
    s.t.step(1);
    EXPECT_FALSE(fx->activeSelf()) << "the multiplier is 8 without the button, the effect is not";
    s.t.input().setStick(0.0f, 1.0f);
    s.hold(PowerInputs::Sprint);
    s.t.step(1);
    EXPECT_TRUE(fx->activeSelf());
    // The stick and the sprint button stay held, so being in the air is the one thing that can
    // switch the effect off.
    s.hero->transform().setPosition(s.hero->transform().position() + Vector3{0.0f, 20.0f, 0.0f});
    s.t.run(0.2f);
    EXPECT_FALSE(fx->activeSelf()) << "in the air";
}

TEST(SuperPowers, FlightTogglesOncePerPressAndEndsWhenClimbing) {
    PowerStreet s;
    s.own(1, 0);
    s.land();
    s.t.tap(InputButtons::Fly);
    ASSERT_TRUE(s.powers->flightToggled);
    s.t.step(1);
    EXPECT_TRUE(s.powers->flightToggled) << "one press toggles once";
    // Flight holds the fall at 0 and lowers flags of the web mechanics and the wall run; the web's
    // flags are checked again after the second press, when they have to be back up.
    EXPECT_TRUE(s.controller->useSubVector);
    EXPECT_EQ(s.controller->jumping.maxFallingSpeed, 0.0f);
    EXPECT_EQ(s.speedsSum(), 150.0f);
    EXPECT_FALSE(s.web->Allow_Movement_7);
    EXPECT_FALSE(s.web->Allow_Falling_Speed2);
    EXPECT_FALSE(s.hero->getComponent<SideWallRun>()->allowFallSpeed);
    EXPECT_TRUE(s.animator->getBool(PowerParams::Fly));
    EXPECT_FALSE(s.powers->currentlyFlying) << "stick centred";
    s.t.step(1);
    EXPECT_EQ(s.heroState(), PowerStates::FlyIdle);
    s.t.input().setStick(0.0f, 1.0f);
    s.t.step(1);
    EXPECT_TRUE(s.powers->currentlyFlying);
    EXPECT_TRUE(s.animator->getBool(PowerParams::Flying));

    s.t.tap(InputButtons::Fly);
    EXPECT_FALSE(s.powers->flightToggled);
    s.t.step(1);
    EXPECT_FALSE(s.powers->flightToggled) << "one press toggles once";
    EXPECT_FALSE(s.controller->useSubVector);
    EXPECT_TRUE(s.web->Allow_Movement_7);
    EXPECT_TRUE(s.web->Allow_Falling_Speed2);
    EXPECT_FALSE(s.animator->getBool(PowerParams::Fly));
    EXPECT_FALSE(s.powers->currentlyFlying);

    // Switched on while climbing: ended in the same frame.
    s.hero->addComponent<ClimbingNow>().armed = true;
    s.t.tap(InputButtons::Fly);
    EXPECT_FALSE(s.powers->flightToggled);

    // Switched off in the shop: flight ends.
    s.controller->currentlyClimbingWall = false;
    s.t.tap(InputButtons::Fly);
    ASSERT_TRUE(s.powers->flightToggled);
    s.gm->Super_Power_5_Disabled = 1;
    s.t.step(1);
    EXPECT_FALSE(s.powers->flightToggled);
}

TEST(SuperPowers, WebShootOnlyOnTheGroundFiresTheProjectile) {
    PowerStreet s;
    s.own(1, 0);
    s.hero->transform().setPosition({0.0f, 20.0f, 0.0f});
    s.t.step(2);
    s.t.tap(PowerInputs::WebShoot, 2);
    EXPECT_NE(s.heroState(), PowerStates::WebShoot) << "not in the air";

    s.landAndRecover();
    s.t.tap(PowerInputs::WebShoot, 2);
    EXPECT_EQ(s.heroState(), PowerStates::WebShoot);
    s.t.run(0.35f);
    SceneObject* shot = s.powers->webProjectileClone.get();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->tag(), Tags::WebAttack);
    EXPECT_NE(shot, s.powers->webProjectilePrefab.get());
    const Vector3 v = shot->getComponent<RigidBody>()->velocity();
    const Vector3 ahead = s.powers->webSpawn->transform().forward();
    EXPECT_NEAR(Vector3::Dot(v, ahead), 1700.0f * 0.02f, 1.0f) << "1700 N for one step on 1 kg";

    // Hitting nothing, it is gone a few seconds later, and no sooner.
    const Ref<SceneObject> kept = shot;
    // The shot is at least 3.5 s old at the first check and at least 4.2 s at the second, so it
    // has to go in between.
    s.t.run(3.5f);
    EXPECT_TRUE(kept);
    s.t.run(0.7f);
    EXPECT_FALSE(kept);
}
