/*
 * Drives a hero on a floor through crouch key taps and checks the crouch flags, the animator's
 * bool and the body's size. A shared fixture builds and settles the scene, and each tap runs one
 * physics step, so flags can be read straight after it. Body size is read one step later.
 */
#include <gtest/gtest.h>

#include "ControllerFixtures.h"
#include "platform/anim/Animator.h"

using namespace ch;
using namespace ch::test;

namespace {

struct CrouchScene {
    TestWorld t;
    HeroOnFloor scene;
    Animator* animator = nullptr;
    PlayerController& pc() { return scene.pc(); }

    // The scene is built from t, so t must stay declared before it.
    CrouchScene() : scene(buildHeroOnFloor(t)) {
        t.build([&](World&) {
            animator = &scene.hero.root->addComponentWith<Animator>([](Animator& a) {
                auto controller = std::make_shared<AnimatorController>();
                controller->addState("Movement", 1.0f, true);
                controller->addBool("crouch");
                a.controller = controller;
            });
        });
        scene.pc().grounded.currentlyGrounded = true;
        t.physicsSteps(2);
    }
    void tapCrouch(bool bothKeys = false) {
        t.input().tapKey(PlayerController::kCrouchKeyA);
        // Both taps land before the same step; if each key toggled on its own, the two would
        // cancel out and the hero would stay standing.
        if (bothKeys) t.input().tapKey(PlayerController::kCrouchKeyB);
        t.physicsSteps(1);
    }
};

}  // namespace

TEST(PlayerControllerCrouch, BothKeysInOneFrameToggleOnceAndTheColliderFollows) {
    CrouchScene s;
    s.tapCrouch(true);
    EXPECT_TRUE(s.pc().crouching);
    EXPECT_TRUE(s.animator->getBool("crouch"));
    EXPECT_TRUE(s.pc().canCrouchToAction);  // nothing over the head
    s.t.physicsSteps(1);
    EXPECT_FLOAT_EQ(s.scene.hero.body->height(), 1.8f * 0.7f);
    EXPECT_FLOAT_EQ(s.scene.hero.body->center().y, 0.9f * 0.7f);

    s.tapCrouch(true);
    EXPECT_FALSE(s.pc().crouching);
    EXPECT_FALSE(s.animator->getBool("crouch"));
    s.t.physicsSteps(1);
    EXPECT_FLOAT_EQ(s.scene.hero.body->height(), 1.8f);
    EXPECT_FLOAT_EQ(s.scene.hero.body->center().y, 0.9f);
}

TEST(PlayerControllerCrouch, LowCeilingKeepsTheHeroCrouched) {
    CrouchScene s;
    s.tapCrouch();
    ASSERT_TRUE(s.pc().crouching);
    s.t.physicsSteps(1);
    // Above the crouched head, below the standing one.
    SceneObject* ceiling = nullptr;
    // The box's underside is at 1.5 - 0.1 = 1.4, between the crouched height of 1.26 and the
    // standing 1.8.
    s.t.build([&](World& w) { ceiling = &addBox(w, "Ceiling", {0.0f, 1.5f, 0.0f}, {2.0f, 0.2f, 2.0f}); });
    s.t.physicsSteps(1);
    EXPECT_FALSE(s.pc().canCrouchToAction);  // jumps and attacks are refused

    s.tapCrouch();
    EXPECT_TRUE(s.pc().crouching);

    ceiling->getComponent<BoxCollider>()->setEnabled(false);
    s.tapCrouch();
    EXPECT_FALSE(s.pc().crouching);
    EXPECT_TRUE(s.pc().canCrouchToAction);
}

TEST(PlayerControllerCrouch, GrabbingAWallWithRoomStandsTheHeroUp) {
    CrouchScene s;
    s.tapCrouch();
    ASSERT_TRUE(s.pc().crouching);
    // No wall is built; the flag alone stands for the grab, and one step must clear the crouch
    // without a key.
    s.pc().currentlyClimbingWall = true;
    s.t.physicsSteps(1);
    EXPECT_FALSE(s.pc().crouching);
    EXPECT_FALSE(s.pc().canCrouch);
}

TEST(PlayerControllerCrouch, CrouchingNotAllowedIgnoresTheKeys) {
    CrouchScene s;
    // Switched off after the fixture's settling steps, so the setting has to be read while
    // running.
    s.pc().movement.crouching.allowCrouching = false;
    s.tapCrouch(true);
    EXPECT_FALSE(s.pc().crouching);
    EXPECT_FALSE(s.pc().canCrouch);
}
