#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "contract/AnimationNames.h"
#include "contract/InputNames.h"
#include "contract/Tags.h"
#include "hero/ClimbDetection.h"
#include "hero/ClimbPivot.h"
#include "hero/DirectionPivot.h"
#include "hero/FootstepSounds.h"
#include "hero/GroundDetection.h"
#include "hero/PlayerFeatures.h"
#include "hero/PlayerShadow.h"
#include "hero/WallBugFix.h"
#include "hero/WallRunSoundFix.h"
#include "platform/anim/Animator.h"
#include "platform/present/AudioClip.h"
#include "platform/present/AudioSource.h"
#include "player_controller/PlayerController.h"
#include "support/SceneFixtures.h"
#include "support/TestWorld.h"

using namespace ch;
using namespace ch::test;

namespace {

constexpr float kDt = 1.0f / 64.0f;  // s: frame times add up exactly

/// A hero root whose movement component is switched off: its climbing and grounded flags are the
/// test's to set, and the parts under test read them.
struct Body {
    TestWorld t;
    SceneObject* hero = nullptr;
    PlayerController* controller = nullptr;

    template <class Build>
    explicit Body(Build&& build) {
        t.build([&](World& w) {
            hero = &w.createObject("PlayerController");
            controller = &hero->addComponent<PlayerController>();
            controller->setEnabled(false);
            build(w, *hero);
        });
    }
    void frames(int n) { t.step(n, kDt); }
    void climbing(bool on) { controller->currentlyClimbingWall = on; }
};

}  // namespace

// The slope limit is -1 on the wall and for 0.3 s after letting go, then 0.1.
TEST(WallBugFix, ClimbingLimitOutlastsTheClimb) {
    Body b([](World&, SceneObject& hero) { hero.addComponent<WallBugFix>(); });
    b.frames(1);
    EXPECT_FLOAT_EQ(b.controller->slopeLimit, WallBugFix::kSlopeLimit);
    b.climbing(true);
    b.frames(10);
    EXPECT_FLOAT_EQ(b.controller->slopeLimit, -1.0f);
    b.climbing(false);
    b.frames(18);  // 0.28 s
    EXPECT_FLOAT_EQ(b.controller->slopeLimit, -1.0f);
    b.frames(2);  // 0.31 s
    EXPECT_FLOAT_EQ(b.controller->slopeLimit, WallBugFix::kSlopeLimit);
}

// Off the wall the animator plays at speed 1; on it the climbing code's speed is left alone.
TEST(PlayerFeatures, AnimatorSpeedOffTheWallOnly) {
    Animator* animator = nullptr;
    Body b([&](World&, SceneObject& hero) {
        animator = &hero.addComponent<Animator>();
        hero.addComponent<PlayerFeatures>();
    });
    b.climbing(true);
    animator->speed = 0.4f;
    b.frames(2);
    EXPECT_FLOAT_EQ(animator->speed, 0.4f);
    b.climbing(false);
    b.frames(1);
    EXPECT_FLOAT_EQ(animator->speed, 1.0f);
}

// The pivot's place: on the wall with the stick pushed, on the wall at rest, and anywhere else.
TEST(ClimbPivot, PlaceByClimbAndStick) {
    SceneObject *pivot = nullptr, *initial = nullptr, *wall = nullptr, *wallRun = nullptr;
    Body b([&](World& w, SceneObject& hero) {
        initial = &w.createObject("Climb_Initial");
        initial->transform().setPosition({0.0f, 1.0f, 0.0f});
        wall = &w.createObject("Climb_Wall");
        wall->transform().setPosition({0.0f, 1.0f, 0.3f});
        wallRun = &w.createObject("Climb_Wall_Run");
        wallRun->transform().setPosition({0.0f, 1.2f, 0.3f});
        pivot = &w.createObject("ClimbPivot");
        pivot->addComponentWith<ClimbPivot>([&](ClimbPivot& p) {
            p.playerController = &hero;
            p.Climb_Initial = initial;
            p.Climb_Wall = wall;
            p.Climb_Wall_Run = wallRun;
        });
    });
    struct Case {
        bool climbing;
        float stick;
        SceneObject* place;
    } cases[] = {{false, 0.0f, initial}, {false, 1.0f, initial}, {true, 0.0f, wall}, {true, 0.5f, wallRun}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.climbing << " " << c.stick);
        b.climbing(c.climbing);
        b.t.input().setStick(0.0f, c.stick);
        b.frames(1);
        EXPECT_LT((pivot->transform().position() - c.place->transform().position()).magnitude(), 1e-5f);
    }
}

// The direction pivot waits 0.2 s into a climb before it rolls against its child's yaw; the child
// turns toward the stick; off the wall the pivot straightens.
TEST(DirectionPivot, RollsOnlyAMomentIntoAClimb) {
    SceneObject *pivot = nullptr, *yDirection = nullptr;
    Body b([&](World& w, SceneObject& hero) {
        pivot = &w.createObject("DirectionPivot");
        yDirection = &w.createObject("Y_Direction", &pivot->transform());
        pivot->addComponentWith<DirectionPivot>([&](DirectionPivot& p) {
            p.playerController = &hero;
            p.Y_Direction = yDirection;
        });
    });
    const auto roll = [&] {
        const float z = pivot->transform().localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    };
    b.t.input().setStick(1.0f, 0.0f);  // to the right: the child turns toward yaw 90
    b.frames(1);
    b.climbing(true);
    b.frames(12);  // 0.19 s: no roll yet, though the child has turned
    EXPECT_FLOAT_EQ(roll(), 0.0f);
    EXPECT_GT(yDirection->transform().eulerAngles().y, 30.0f);
    b.climbing(false);
    b.frames(1);
    b.climbing(true);
    b.frames(12);
    EXPECT_FLOAT_EQ(roll(), 0.0f) << "a short climb restarts the wait";
    b.frames(2);
    EXPECT_NEAR(roll(), -yDirection->transform().eulerAngles().y, 5.0f)
        << "the child's yaw of the frame before";
    EXPECT_LT(roll(), -30.0f);
    b.climbing(false);
    b.frames(1);
    EXPECT_FLOAT_EQ(roll(), 0.0f);
}

// Footstep loudness: full at once while climbing on, silent on the wall at rest and while sprinting,
// easing over about 0.3 s.
TEST(WallRunSoundFix, FootstepVolume) {
    AudioSource* steps = nullptr;
    WallRunSoundFix* fix = nullptr;
    Body b([&](World&, SceneObject& hero) {
        steps = &hero.addComponent<AudioSource>();
        fix = &hero.addComponentWith<WallRunSoundFix>([&](WallRunSoundFix& f) { f.Footstep_Sound = steps; });
    });
    b.climbing(true);
    b.t.input().setStick(0.0f, 1.0f);
    b.frames(1);
    EXPECT_FLOAT_EQ(steps->volume(), 1.0f) << "at once";
    b.t.input().setStick(0.0f, 0.0f);
    b.frames(2);
    EXPECT_GT(steps->volume(), 0.5f) << "eases down";
    b.frames(64);
    EXPECT_LT(steps->volume(), 0.01f);
    b.climbing(false);
    b.frames(64);
    EXPECT_GT(steps->volume(), 0.99f);
    b.t.input().setStick(0.0f, 1.0f);
    b.t.input().hold(InputButtons::Sprint);
    b.frames(64);
    EXPECT_TRUE(fix->sprinting);
    EXPECT_LT(steps->volume(), 0.01f) << "sprinting mutes the walking steps";
}

// Shadows show only with both the controller and the sensor on the ground; each switch is made
// once per change, so a shadow switched by someone else stays as it is until the next change.
TEST(PlayerShadow, ShownOnTheGroundSwitchedOncePerChange) {
    SceneObject *blob = nullptr, *soft = nullptr;
    GroundDetection* sensor = nullptr;
    Body b([&](World& w, SceneObject& hero) {
        SceneObject& s = w.createObject("GroundDetector", &hero.transform());
        sensor = &s.addComponent<GroundDetection>();
        sensor->setEnabled(false);
        blob = &w.createObject("Char_Shadow", &hero.transform());
        soft = &w.createObject("Advanced_Shadow", &hero.transform());
        hero.addComponentWith<PlayerShadow>([&](PlayerShadow& p) {
            p.Secondary_Ground_Detector = &s;
            p.Char_Shadow = blob;
            p.Advanced_Shadow = soft;
        });
    });
    auto set = [&](bool controllerGround, bool sensorGround) {
        b.controller->grounded.currentlyGrounded = controllerGround;
        sensor->isGrounded = sensorGround;
        b.frames(1);
    };
    set(false, true);
    EXPECT_FALSE(blob->activeSelf());
    EXPECT_FALSE(soft->activeSelf());
    set(true, false);
    EXPECT_FALSE(blob->activeSelf()) << "the sensor must agree";
    set(true, true);
    EXPECT_TRUE(blob->activeSelf());
    EXPECT_TRUE(soft->activeSelf());
    blob->setActive(false);
    set(true, true);
    EXPECT_FALSE(blob->activeSelf()) << "no second switch without a change";
    set(false, false);
    set(true, true);
    EXPECT_TRUE(blob->activeSelf());
}

// A step event plays a clip of the list at a pitch of 1 to 1.1 on its own source; with no clips
// neither event plays anything.
TEST(FootstepSounds, StepEventsPlayOnTheirOwnSources) {
    for (const bool withClips : {true, false}) {
        SCOPED_TRACE(withClips ? "clips" : "no clips");
        AudioSource *walk = nullptr, *run = nullptr;
        FootstepSounds* sounds = nullptr;
        auto a = std::make_shared<AudioClip>(AudioClip{"Step_A", 0.3f});
        auto c = std::make_shared<AudioClip>(AudioClip{"Step_B", 0.3f});
        Body b([&](World&, SceneObject& hero) {
            walk = &hero.addComponent<AudioSource>();
            run = &hero.addComponent<AudioSource>();
            sounds = &hero.addComponentWith<FootstepSounds>([&](FootstepSounds& f) {
                if (withClips) f.Footstep_Clips = {a, c};
                f.Footstep_Sound = walk;
                f.sprintStepSound = run;
            });
        });
        for (int i = 0; i < 8; ++i) {
            EXPECT_TRUE(sounds->onAnimationEvent(FootstepEvents::Step));
            EXPECT_EQ(walk->isPlaying(), withClips);
            EXPECT_FALSE(run->isPlaying());
            if (!withClips) continue;
            EXPECT_TRUE(walk->clip == a || walk->clip == c);
            EXPECT_GE(walk->pitch(), 1.0f);
            EXPECT_LE(walk->pitch(), 1.1f);
            walk->stop();
        }
        EXPECT_TRUE(sounds->onAnimationEvent(FootstepEvents::RunStep));
        EXPECT_EQ(run->isPlaying(), withClips);
        EXPECT_FALSE(walk->isPlaying());
    }
}

// The climbing animation is allowed while a climbable surface is in the trigger, and no longer once
// it has left; other surfaces change nothing.
TEST(ClimbDetection, GatesTheClimbAnimationByVines) {
    SceneObject *vines = nullptr, *plain = nullptr;
    Body b([&](World& w, SceneObject& hero) {
        SceneObject& trigger =
            addBox(w, "ClimbDetection", {0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 1.0f}, Tags::Untagged, true);
        trigger.addComponentWith<ClimbDetection>([&](ClimbDetection& c) { c.playerController = &hero; });
        vines = &addBox(w, "Wall", {0.0f, 1.0f, 20.0f}, {2.0f, 2.0f, 0.4f}, Tags::Climbable);
        plain = &addBox(w, "Plain", {0.0f, 1.0f, -20.0f}, {2.0f, 2.0f, 0.4f});
    });
    b.controller->Climb_Anim_Enabled = false;
    vines->transform().setPosition({0.0f, 1.0f, 0.5f});
    b.frames(2);
    EXPECT_TRUE(b.controller->Climb_Anim_Enabled);
    plain->transform().setPosition({0.0f, 1.0f, -0.5f});
    b.frames(2);
    plain->transform().setPosition({0.0f, 1.0f, -20.0f});
    b.frames(2);
    EXPECT_TRUE(b.controller->Climb_Anim_Enabled) << "a plain surface leaving changes nothing";
    vines->transform().setPosition({0.0f, 1.0f, 20.0f});
    b.frames(2);
    EXPECT_FALSE(b.controller->Climb_Anim_Enabled);
}
