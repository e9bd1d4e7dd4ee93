/*
 * Drives a hero up and then sideways on a wall and checks what the controller hands to the
 * Animator: playback speed, climb state and the arm that leads. For each burst length a new scene
 * is built, the animator is added, and the wall is grabbed before the stick takes over. The
 * sideways part continues from the upward climb and compares against the arm it ended with.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ClimbFixtures.h"
#include "contract/AnimationNames.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"

using namespace ch;
using namespace ch::test;

namespace {

std::shared_ptr<AnimatorController> climbStates() {
    auto controller = std::make_shared<AnimatorController>();
    controller->addState(AnimStates::Movement, 1.0f, true);
    controller->addState(AnimStates::Climbing, 1.0f, true);
    for (const char* name : {AnimParams::ClimbState, AnimParams::ArmToClimbWith,
                             AnimParams::ClimbSpeedHorizontal, AnimParams::ClimbSpeedVertical})
        controller->addFloat(name);
    return controller;
}

Animator& addClimbAnimator(HeroScene& s) {
    Animator* animator = nullptr;
    s.t.build([&](World&) {
        animator =
            &s.hero.root->addComponentWith<Animator>([](Animator& a) { a.controller = climbStates(); });
    });
    return *animator;
}

}  // namespace

// Climbing up, every burst starts the cycle with the other arm and the clips play at
// (speed + 3) / (6 x burst length); a burst length of 0 plays them as for bursts of one second instead
// of at an endless speed. Climbing sideways leaves the arm alone.
TEST(PlayerControllerClimbAnimation, ArmAlternatesEachUpwardBurstAndThePlaybackSpeedFollows) {
    struct Case {
        float burstLength;
        float speed;
    };
    // The expected speeds follow from a climb speed of 4: (4 + 3) / 6 for one second, and half of
    // that for two.
    const Case cases[] = {{1.0f, 7.0f / 6.0f}, {2.0f, 7.0f / 12.0f}, {0.0f, 7.0f / 6.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "burst length " << c.burstLength);
        // Without a floor or gravity, the hero hangs at height 2 and the wall is all there is to
        // touch.
        auto s = climbScene({.floor = false, .heroHeight = 2.0f, .configure = [&](PlayerController& pc) {
                                 withoutGravity(pc);
                                 pc.climbing[0]->climbHorizontally = true;
                                 pc.climbing[0]->burstLength = c.burstLength;
                             }});
        Animator& animator = addClimbAnimator(*s);
        PlayerController& pc = s->pc();
        s->t.physicsSteps(2);
        grab(*s, 1.0f);
        setStick(*s, 1.0f);
        int switches = 0;
        // Sampled after the grab, so only changes during the climb itself are counted.
        float arm = pc.arm;
        for (int step = 0; step < 70; ++step) {
            s->t.physicsSteps(1);
            if (pc.arm != arm) ++switches;
            arm = pc.arm;
            ASSERT_TRUE(arm == 1.0f || arm == 2.0f);
        }
        EXPECT_GE(switches, 2);
        // Switches 32 steps apart fit three times into 70 steps only if the first comes within 6
        // steps of the stick going up.
        if (c.burstLength == 1.0f) {
            EXPECT_EQ(switches, 3);  // a burst every 32 steps
        }
        EXPECT_NEAR(animator.speed, c.speed, 1e-5f);
        EXPECT_EQ(animator.getFloat(AnimParams::ClimbState), 1.0f);
        EXPECT_TRUE(animator.getCurrentAnimatorStateInfo(0).isName(AnimStates::Climbing));

        setStick2(*s, 1.0f, 0.0f);
        // As long as the upward run, in which the arm changed at least twice, so an unchanged arm
        // here is not just a short wait.
        s->t.physicsSteps(70);
        EXPECT_EQ(pc.arm, arm);
        EXPECT_EQ(pc.horizontalClimbSpeed, 1.0f);
        EXPECT_EQ(animator.getFloat(AnimParams::ClimbState), 2.0f);  // |H| + 1
    }
}
