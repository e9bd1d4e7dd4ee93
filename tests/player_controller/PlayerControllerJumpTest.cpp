#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "MovementFixtures.h"
#include "hero/EnemyDetection.h"
#include "hero/SimpleGroundDetection.h"
#include "platform/anim/Animator.h"

using namespace ch;
using namespace ch::test;

namespace {

// The jump logic counts frame steps; the game runs at 60 frames per second and never faster.
constexpr float kFrameRates[] = {30.0f, 60.0f};

void flatFloor(World& w) {
    addBox(w, "Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
}

std::shared_ptr<AnimatorController> heroStates() {
    auto controller = std::make_shared<AnimatorController>();
    controller->addState("Movement", 1.0f, true);
    controller->addState("Jump", 1.0f);
    controller->addState("DoubleJump", 1.0f);
    controller->addFloat("jumpNumber");
    controller->addFloat("speed");
    return controller;
}

/// A hero with its animation states, stepped at one frame rate.
struct JumpScene : HeroScene {
    float dt;
    Animator* animator = nullptr;

    explicit JumpScene(float fps, const std::function<void(World&)>& terrain = flatFloor,
                       HeroSetup setup = {})
        : HeroScene(terrain, std::move(setup)), dt(1.0f / fps) {
        t.build([&](World&) {
            animator =
                &hero.root->addComponentWith<Animator>([](Animator& a) { a.controller = heroStates(); });
        });
        frames(5);
    }
    void frames(int n) { t.step(n, dt); }
    void tapJump() { t.tap("Jump", 1, dt); }
    bool landed() const { return pc().grounded.currentlyGrounded && !pc().inMidAirFromJump; }
    /// Frames until the hero stands after a jump (the landing frame is the last one run).
    int untilLanded() {
        return stepUntil([&] { return landed(); }, 600, dt);
    }
    bool inState(const char* name) const { return animator->getCurrentAnimatorStateInfo(0).isName(name); }
};

}  // namespace

// Each jump that follows the previous landing quickly takes the next take-off speed of the list, and
// the chain starts over after its last one.
TEST(PlayerControllerJump, QuickJumpsRunThroughTheChainAndWrap) {
    const float speeds[] = {6.0f, 8.0f, 12.0f, 6.0f};
    for (float fps : kFrameRates) {
        SCOPED_TRACE(testing::Message() << fps << " frames per second");
        JumpScene s(fps);
        for (int k = 0; k < 4; ++k) {
            ASSERT_GT(s.untilLanded(), 0) << "jump " << k;
            s.tapJump();
            EXPECT_EQ(s.pc().moveDirection.y, speeds[k]) << "jump " << k;
            EXPECT_EQ(s.animator->getFloat("jumpNumber"), static_cast<float>(k % 3 + 1));
            EXPECT_TRUE(s.inState("Jump"));
        }
        ASSERT_GT(s.untilLanded(), 0);
        EXPECT_TRUE(s.animator->isInTransition(0));  // on the way back to "Movement"
    }
}

// A "Jump" released in the air is remembered for ten more frame steps: released ten frame steps
// before touching down it still jumps on landing, eleven before it does not.
TEST(PlayerControllerJump, ReleaseBeforeTouchingDownIsRememberedForTenFrameSteps) {
    for (float fps : kFrameRates) {
        SCOPED_TRACE(testing::Message() << fps << " frames per second");
        // No double jump: the press in the air must not change the fall.
        const HeroSetup dropped{.position = {0.0f, 3.0f, 0.0f}, .configure = [](PlayerController& pc) {
                                    pc.jumping.allowDoubleJump = false;
                                }};
        int landing = 0;
        {
            JumpScene reference(fps, flatFloor, dropped);
            landing = reference.stepUntil([&] { return reference.pc().grounded.currentlyGrounded; }, 600,
                                          reference.dt);
        }
        ASSERT_GT(landing, 12);

        for (int early : {10, 11}) {
            SCOPED_TRACE(testing::Message() << "released " << early << " frame steps early");
            JumpScene s(fps, flatFloor, dropped);
            s.t.input().hold("Jump");
            s.frames(landing - early - 1);
            s.t.input().release("Jump");
            s.frames(1);
            ASSERT_TRUE(s.pc().jumpPressed);
            s.frames(early);
            ASSERT_TRUE(s.pc().grounded.currentlyGrounded);
            const bool jumped = s.pc().inMidAirFromJump && s.pc().moveDirection.y == 6.0f;
            EXPECT_EQ(jumped, early == 10);
        }
    }
}

// The chain runs on while each jump comes within 50 frame steps of the previous landing (the time limit
// of 1 at 0.02 per frame step); from the 51st on the next jump is the first again.
TEST(PlayerControllerJump, ChainStartsOverFiftyOneFrameStepsAfterLanding) {
    for (float fps : kFrameRates) {
        for (int after : {50, 51}) {
            SCOPED_TRACE(testing::Message()
                         << fps << " frames per second, jump " << after << " after landing");
            JumpScene s(fps);
            s.tapJump();
            ASSERT_EQ(s.pc().moveDirection.y, 6.0f);
            ASSERT_GT(s.untilLanded(), 0);
            s.frames(after - 1);
            s.tapJump();
            EXPECT_EQ(s.pc().moveDirection.y, after <= 50 ? 8.0f : 6.0f);
        }
    }
}

// A press in the air double-jumps (vertical speed 7) unless solid ground is close below the falling
// hero, the hero is on a wall, the double jump was used, or the hero is airborne without a jump while
// only jumps may be followed by one.
TEST(PlayerControllerJump, DoubleJumpOnAPressInTheAir) {
    const auto ledge = [](World& w) { addBox(w, "Ledge", {0.0f, -0.5f, -1.5f}, {4.0f, 1.0f, 5.0f}); };
    const auto walkOff = [](JumpScene& s) {
        s.t.input().setStick(0.0f, 1.0f);
        ASSERT_GT(s.stepUntil([&] { return !s.pc().grounded.currentlyGrounded; }, 120, s.dt), 0);
    };
    const auto fall = [](JumpScene& s) { s.frames(2); };
    struct Case {
        const char* name;
        std::function<void(World&)> terrain;
        HeroSetup setup;
        std::function<void(JumpScene&)> before;
        bool doubleJumps;
    };
    const Case cases[] = {
        {"walked off a ledge", ledge, {.position = {0.0f, 0.05f, 0.0f}}, walkOff, true},
        {"walked off a ledge, only jumps may be followed",
         ledge,
         {.position = {0.0f, 0.05f, 0.0f},
          .configure =
              [](PlayerController& pc) { pc.jumping.doubleJumpPerformableIfInMidAirInGeneral = false; }},
         walkOff,
         false},
        // The feet point sits 0.1 above the capsule's bottom: these are 0.4 above the surface.
        {"falling, solid ground 0.4 below", flatFloor, {.position = {0.0f, 0.3f, 0.0f}}, fall, false},
        {"falling, a trigger 0.4 below",
         [](World& w) {
             addBox(w, "Volume", {0.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f}, "Untagged", true);
         },
         {.position = {0.0f, 0.3f, 0.0f}},
         fall,
         true},
        {"on a wall",
         nullptr,
         {.position = {0.0f, 5.0f, 0.0f}},
         [](JumpScene& s) {
             s.frames(3);
             s.pc().currentlyOnWall = true;
         },
         false},
        {"second press",
         nullptr,
         {.position = {0.0f, 5.0f, 0.0f}},
         [](JumpScene& s) {
             s.frames(3);
             s.tapJump();
             ASSERT_EQ(s.pc().moveDirection.y, 7.0f);
             s.frames(5);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JumpScene s(60.0f, c.terrain, c.setup);
        c.before(s);
        ASSERT_FALSE(s.pc().grounded.currentlyGrounded);
        s.tapJump();
        EXPECT_EQ(s.pc().moveDirection.y == 7.0f, c.doubleJumps);
        if (c.doubleJumps) {
            EXPECT_FALSE(s.pc().doubleJumpPossible);
            EXPECT_TRUE(s.inState("DoubleJump"));
        }
        if (s.pc().currentlyOnWall) {
            EXPECT_TRUE(s.pc().doubleJumpPossible);
            EXPECT_TRUE(s.pc().onWallLastUpdate);  // the wall jump owns this press
        }
    }
}

// An empty jump list means no ground jump, while the double jump and the boosts still work; a list that
// shrinks under a running chain starts the chain over instead of reading past its end.
TEST(PlayerControllerJump, EmptyOrShrunkJumpListNeverReadsPastItsEnd) {
    {
        SCOPED_TRACE("empty list");
        JumpScene s(60.0f, flatFloor,
                    {.configure = [](PlayerController& pc) { pc.jumping.numberAndHeightOfJumps.clear(); }});
        s.tapJump();
        s.frames(5);
        EXPECT_FALSE(s.pc().inMidAirFromJump);
        EXPECT_TRUE(s.pc().grounded.currentlyGrounded);
        s.pc().Extra_Jump = true;
        s.frames(10);
        ASSERT_FALSE(s.pc().grounded.currentlyGrounded);
        s.tapJump();
        EXPECT_EQ(s.pc().moveDirection.y, 7.0f);
    }
    {
        SCOPED_TRACE("shrunk list");
        JumpScene s(60.0f);
        s.tapJump();
        ASSERT_GT(s.untilLanded(), 0);
        s.tapJump();
        ASSERT_EQ(s.pc().moveDirection.y, 8.0f);
        ASSERT_GT(s.untilLanded(), 0);
        s.pc().jumping.numberAndHeightOfJumps = {10.0f};
        s.tapJump();
        EXPECT_EQ(s.pc().moveDirection.y, 10.0f);
        EXPECT_EQ(s.pc().currentJumpNumber, 1);
    }
}

// A take-off that has not left the ground six frame steps after the jump (here the fight hold keeps
// the body in place) ends there, with the landing effect and without the cross-fade to "Movement".
TEST(PlayerControllerJump, TakeOffStillOnTheGroundEndsAfterSixFrameSteps) {
    SceneObject* effect = nullptr;
    JumpScene s(60.0f, [&](World& w) {
        flatFloor(w);
        effect = &w.createTemplate("LandingDust");
    });
    s.pc().jumping.jumpLandingEffect = effect;
    s.hero.fightGround->isGrounded = true;
    s.hero.enemyDetector->playerFighting = true;
    s.frames(2);
    const float height = s.position().y;

    s.tapJump();
    ASSERT_TRUE(s.pc().jumpPerformed);
    s.frames(4);
    EXPECT_TRUE(s.pc().inMidAirFromJump);
    EXPECT_EQ(s.t->find("LandingDust"), nullptr);
    s.frames(1);
    EXPECT_FALSE(s.pc().inMidAirFromJump);
    EXPECT_FALSE(s.pc().jumpPerformed);
    EXPECT_NE(s.t->find("LandingDust"), nullptr);
    EXPECT_TRUE(s.inState("Jump"));
    EXPECT_FALSE(s.animator->isInTransition(0));
    EXPECT_EQ(s.position().y, height);
}
