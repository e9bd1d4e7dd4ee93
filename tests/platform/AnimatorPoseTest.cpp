#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace ch {
namespace {

using test::TestWorld;

/// A pose that turns "Arm" to `pitch` degrees (held), and moves "Hips" up and down once a loop.
std::shared_ptr<ClipPose> armAt(float pitch, float length = 0.0f) {
    auto p = std::make_shared<ClipPose>();
    p->track("Arm").rotations = {{0.0f, Quaternion::Euler(pitch, 0.0f, 0.0f)}};
    p->length = length;
    return p;
}

// A figure "Body" > "Hips" > "Arm" whose animator plays the controller.
struct Figure {
    explicit Figure(std::shared_ptr<AnimatorController> c) {
        t.build([&](World& w) {
            SceneObject& body = w.createObject("Body");
            hips = &w.createObject("Hips", &body.transform());
            hips->transform().setLocalPosition({0.0f, 1.0f, 0.0f});
            arm = &w.createObject("Arm", &hips->transform());
            arm->transform().setLocalPosition({0.3f, 0.4f, 0.0f});
            animator = &body.addComponentWith<Animator>([&](Animator& a) { a.controller = c; });
        });
    }
    float armPitch() const {
        return Quaternion::Angle(Quaternion::identity(), arm->transform().localRotation());
    }
    TestWorld t;
    SceneObject* hips = nullptr;
    SceneObject* arm = nullptr;
    Animator* animator = nullptr;
};

std::shared_ptr<AnimatorController> twoPoses() {
    auto c = std::make_shared<AnimatorController>();
    c->addLayer("Base Layer");
    c->addState("Low", 1.0f, true).clip.pose = armAt(0.0f);
    c->addState("High", 1.0f, true).clip.pose = armAt(120.0f);
    c->addState("Bare", 1.0f, true);
    return c;
}

// Half a second of cross-fade turns the arm 120 degrees without a jump; a play snaps it.
TEST(AnimatorPose, ACrossFadeBlendsTwoPosesWithoutAJump) {
    Figure f(twoPoses());
    f.t.step(2);
    EXPECT_NEAR(f.armPitch(), 0.0f, 1e-3f);
    f.animator->crossFade("High", 0.5f);
    float largest = 0.0f;
    float last = f.armPitch();
    for (int i = 0; i < 40; ++i) {
        f.t.step();
        largest = std::max(largest, std::fabs(f.armPitch() - last));
        last = f.armPitch();
    }
    EXPECT_NEAR(last, 120.0f, 0.1f);
    // 120 degrees over 30 frames is 4 a frame; a slerp between two keys turns evenly.
    EXPECT_LE(largest, 4.5f);

    f.animator->play("Low");
    f.t.step();
    EXPECT_NEAR(f.armPitch(), 0.0f, 0.1f) << "a play without a fade snaps";
    // A state without a pose takes the figure back to its rest pose, over the fade too.
    f.animator->play("High");
    f.t.step();
    f.animator->crossFade("Bare", 0.5f);
    f.t.step(15);
    EXPECT_NEAR(f.armPitch(), 60.0f, 5.0f);
    f.t.step(20);
    EXPECT_NEAR(f.armPitch(), 0.0f, 0.1f);
    EXPECT_EQ(f.arm->transform().localPosition(), (Vector3{0.3f, 0.4f, 0.0f})) << "only rotations are keyed";
}

// Keys between keys: rotations slerp, the hips' position lerps, a loop wraps back to its first key.
TEST(AnimatorPose, KeysInterpolateAndLoopsWrap) {
    auto c = std::make_shared<AnimatorController>();
    c->addLayer("Base Layer");
    auto pose = std::make_shared<ClipPose>();
    pose->track("Arm").rotations = {{0.0f, Quaternion::identity()}, {0.5f, Quaternion::Euler(90, 0, 0)}};
    pose->track("Hips").positions = {{0.0f, {0.0f, 1.0f, 0.0f}}, {0.5f, {0.0f, 0.8f, 0.0f}}};
    c->addState("Bob", 1.0f, true).clip.pose = pose;
    Figure f(c);
    const std::pair<int, float> cases[] = {{15, 45.0f}, {30, 90.0f}, {45, 45.0f}, {60, 0.0f}, {75, 45.0f}};
    int frame = 0;
    for (auto [at, pitch] : cases) {
        f.t.step(at - frame);
        frame = at;
        SCOPED_TRACE(at);
        EXPECT_NEAR(f.armPitch(), pitch, 0.5f);
        EXPECT_NEAR(f.hips->transform().localPosition().y, 1.0f - 0.2f * pitch / 90.0f, 0.005f);
    }
}

// A blend tree weighs its poses by a parameter and plays at their weighted step rate.
TEST(AnimatorPose, ABlendTreeWeighsItsPosesByItsParameter) {
    auto c = std::make_shared<AnimatorController>();
    c->addFloat("speed");
    c->addLayer("Base Layer");
    auto tree = std::make_shared<BlendTree>();
    tree->parameter = "speed";
    tree->add(0.0f, std::shared_ptr<const ClipPose>(armAt(0.0f, 2.0f)));
    tree->add(4.0f, std::shared_ptr<const ClipPose>(armAt(80.0f, 0.5f)));
    c->addState("Move", 1.0f, true).blend = tree;
    Figure f(c);
    const std::pair<float, float> cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f},  {1.0f, 20.0f},
                                             {3.0f, 60.0f}, {4.0f, 80.0f}, {9.0f, 80.0f}};
    for (auto [speed, pitch] : cases) {
        SCOPED_TRACE(speed);
        f.animator->setFloat("speed", speed);
        f.t.step();
        EXPECT_NEAR(f.armPitch(), pitch, 1.0f) << "weights mix the rotations (normalised, not slerped)";
    }
    // All on the fast pose: a loop of 0.5 s in a state of 1 s plays at twice the rate.
    const float before = f.animator->getCurrentAnimatorStateInfo(0).normalizedTime;
    f.t.step(15);
    EXPECT_NEAR(f.animator->getCurrentAnimatorStateInfo(0).normalizedTime - before, 0.5f, 1e-3f);
}

// A ragdolled bone (a dynamic body) falls while the clip plays on; made kinematic again, the pose
// takes it back.
TEST(AnimatorPose, ARagdolledBoneFollowsItsBodyNotTheClip) {
    Figure f(twoPoses());
    f.animator->play("High");
    f.t.step(2);
    RigidBody* body = nullptr;
    f.t.build([&](World&) {
        f.arm->addComponent<SphereCollider>().setRadius(0.05f);
        body = &f.arm->addComponent<RigidBody>();
    });
    const float y = f.arm->transform().position().y;
    f.t.step(20);
    EXPECT_LT(f.arm->transform().position().y, y - 0.5f);
    body->setKinematic(true);
    f.t.step(2);
    EXPECT_NEAR(f.armPitch(), 120.0f, 0.1f);
}

}  // namespace
}  // namespace ch
