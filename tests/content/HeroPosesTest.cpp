/*
 * Checks the hero's animations at three depths: bone positions measured on a stepped figure, the
 * states and clips stored in the hero's controller, and the tracks a pose builder makes from a
 * single key. Only the first needs a world; the other two read pose data directly, so they can
 * compare rotations without playback in between. Left and right mirroring runs through all of
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/HeroAnimations.h"
#include "content/HumanoidRig.h"
#include "content/PoseAuthoring.h"
#include "contract/AnimationNames.h"
#include "contract/BoneNames.h"
#include "platform/anim/Animator.h"
#include "support/TestWorld.h"

using namespace ch;
using namespace ch::test;

namespace {

// The hero's rig and animator on a figure of its own, with nothing else setting the speed.
struct Walker {
    Walker() {
        t.build([&](World& w) {
            figure = &w.createObject("Figure");
            body = buildHumanoid(w, *figure, heroSuitLook(), 0);
            animator = &figure->addComponentWith<Animator>([](Animator& a) {
                a.controller = heroAnimatorController();
                a.setAvatar(humanoidAvatar());
            });
        });
    }
    // Positions are taken in the figure's own space, so z compares how far ahead two bones are
    // whatever the figure's place or heading. The bone must exist: the lookup is used unchecked.
    Vector3 local(const char* bone) const {
        return figure->transform().inverseTransformPoint(body.bone(bone)->transform().position());
    }
    // Starts inside out, so the first value sets both ends. With no value added the span is hugely
    // negative and would pass an upper limit, so add before asking.
    struct Range {
        float lo = 1e9f, hi = -1e9f;
        void add(float v) { lo = std::min(lo, v), hi = std::max(hi, v); }
        float span() const { return hi - lo; }
    };
    // Declared first so that it is destroyed last: the members below refer to objects living in
    // this world.
    TestWorld t;
    SceneObject* figure = nullptr;
    Humanoid body;
    Animator* animator = nullptr;
};

}  // namespace

// Walking, the hands swing forward and back with the stride, each with the opposite foot; standing,
// they stay where they hang.
TEST(HeroPoses, AWalkSwingsTheHandsWithTheStrideAndIdleKeepsThemStill) {
    for (const float speed : {0.0f, 2.5f}) {
        SCOPED_TRACE(speed);
        Walker w;
        w.animator->setFloat(AnimParams::Speed, speed);
        // These steps go unmeasured, which keeps the change from the built pose into the clip out
        // of the range.
        w.t.step(10);
        Walker::Range hand;
        int opposite = 0, samples = 0;
        for (int i = 0; i < 120; ++i) {
            w.t.step();
            const Vector3 left = w.local(Bones::LeftHand);
            hand.add(left.z);
            const float handAhead = left.z - w.local(Bones::RightHand).z;
            // Subtracted the other way round from the hands, so equal signs mean opposite limbs
            // lead. Left hand 0.15 and right hand -0.15 give 0.3; right foot 0.2 and left foot
            // -0.2 give 0.4: both positive, counted as opposite.
            const float footAhead = w.local(Bones::RightFoot).z - w.local(Bones::LeftFoot).z;
            // As the hands pass each other the sign says little, so samples less than 10 cm apart
            // are skipped.
            if (std::fabs(handAhead) > 0.1f) {
                ++samples;
                opposite += (handAhead > 0.0f) == (footAhead > 0.0f);
            }
        }
        if (speed == 0.0f) {
            EXPECT_LT(hand.span(), 0.02f);
            continue;
        }
        EXPECT_GT(hand.span(), 0.2f);
        // Without this, zero samples would satisfy the nine-in-ten check below.
        ASSERT_GT(samples, 20);
        EXPECT_GE(opposite, samples * 9 / 10) << "the left hand leads with the right foot";
    }
}

// Every state the hero plays today has its pose; the right versions mirror the left ones.
TEST(HeroPoses, EveryStateTheHeroPlaysHasAPose) {
    const auto& layer = heroAnimatorController()->layers.front();
    std::vector<std::string> names = {AnimStates::Movement, AnimStates::Jump, AnimStates::DoubleJump,
                                      AnimStates::Falling,  AnimStates::Land, AnimStates::WebZip,
                                      AnimStates::Run};
    // Variants are numbered from 1 up to and including the count, each with a left and a right
    // version.
    for (int i = 1; i <= AnimStates::kWebSwingCount; ++i)
        for (bool left : {true, false})
            names.push_back(AnimStates::sided(AnimStates::WebSwingStem, i, left));
    for (int i = 1; i <= AnimStates::kLetGoCount; ++i)
        for (bool left : {true, false})
            names.push_back(AnimStates::sided(AnimStates::LetGoStem, i, left));
    for (const std::string& name : names) {
        const auto* s = layer.findState(name);
        ASSERT_NE(s, nullptr) << name;
        // A state may carry its own pose or blend others; having neither fails.
        EXPECT_TRUE(s->clip.pose || s->blend) << name;
    }
    const auto* left = layer.findState(AnimStates::sided(AnimStates::WebSwingStem, 1, true));
    const auto* right = layer.findState(AnimStates::sided(AnimStates::WebSwingStem, 1, false));
    // Gives the bone's rotation at the start of the clip. A clip without a track for it yields
    // identity, which then fails the 120 degree check.
    const auto arm = [](const ClipPose& p, const char* bone) {
        for (const auto& t : p.tracks)
            if (t.bone == bone) return ClipPose::sample(t.rotations, 0.0f, true);
        return Quaternion::identity();
    };
    const Quaternion up = arm(*left->clip.pose, Bones::LeftArm);
    const Quaternion mirror = arm(*right->clip.pose, Bones::RightArm);
    EXPECT_GT(Quaternion::Angle(Quaternion::identity(), up), 120.0f) << "the web arm reaches up";
    // Mirroring left to right keeps the turn about x and negates those about y and z: (10, 20, 30)
    // becomes (10, -20, -30).
    EXPECT_EQ(mirror, Quaternion::Euler(up.eulerAngles().x, -up.eulerAngles().y, -up.eulerAngles().z));
}

TEST(PoseBuilder, MirrorsSidesAndStridesHalfALoopLater) {
    EXPECT_EQ(PoseBuilder::otherSide(Bones::LeftForeArm), Bones::RightForeArm);
    EXPECT_EQ(PoseBuilder::otherSide(Bones::RightFoot), Bones::LeftFoot);
    EXPECT_EQ(PoseBuilder::otherSide(Bones::LeftGrapple), Bones::RightGrapple);
    // A bone with no side comes back unchanged.
    EXPECT_EQ(PoseBuilder::otherSide(Bones::Spine2), Bones::Spine2);

    // One stride key makes two tracks. The left leg keeps time 0.75; the right gets the mirrored
    // rotation half a loop later, 1.25, which wraps to 0.25. With the hips that makes three
    // tracks.
    const PoseKey stride[] = {{0.75f, Bones::LeftUpLeg, {-30, 10, 5}, PoseKey::Side::Stride}};
    auto pose = PoseBuilder().keys(stride).hips(0.0f, {0.1f, -0.2f, 0.0f}).build();
    ASSERT_EQ(pose->tracks.size(), 3u);
    for (const auto& t : pose->tracks) {
        if (t.bone == Bones::Hips) {
            ASSERT_EQ(t.positions.size(), 1u);
            // The hips shift is added to the bone's rest offset, not stored in its place.
            EXPECT_EQ(t.positions[0].position,
                      humanoidBone(Bones::Hips)->offset + Vector3(0.1f, -0.2f, 0.0f));
            continue;
        }
        ASSERT_EQ(t.rotations.size(), 1u);
        const bool left = t.bone == Bones::LeftUpLeg;
        EXPECT_FLOAT_EQ(t.rotations[0].time, left ? 0.75f : 0.25f) << t.bone;
        EXPECT_EQ(t.rotations[0].rotation, Quaternion::Euler(-30, left ? 10 : -10, left ? 5 : -5)) << t.bone;
    }
}
