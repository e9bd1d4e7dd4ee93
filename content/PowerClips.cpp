#include "content/PowerClips.h"

#include "content/PoseAuthoring.h"
#include "contract/AnimationNames.h"
#include "contract/BoneNames.h"
#include "contract/PowerNames.h"
#include "platform/anim/AnimatorController.h"

namespace ch {

namespace {

namespace B = Bones;
using S = PoseKey::Side;

constexpr float kDodgeLength = 1.1f;     // s, the dash's length
constexpr float kWebShootLength = 0.6f;  // s
constexpr float kWebShootEvent = 0.25f;  // s into the clip: the arm is out
constexpr float kHoldLength = 1.0f;      // s of one loop of the hold
constexpr float kFlyIdleLength = 1.6f;   // s of one loop of the hover

void setPose(AnimatorController& c, const char* name, const PoseBuilder& p) {
    for (auto& layer : c.layers)
        for (auto& s : layer.states)
            if (s.name == name) s.clip.pose = p.build();
}

/// Knees deep, arms drawn back: ready to spring.
PoseBuilder holdPose() {
    PoseBuilder p;
    for (float t : {0.0f, 1.0f}) {
        p.key(t, B::LeftUpLeg, {-70, 0, -8}, S::Both);
        p.key(t, B::LeftLeg, {95, 0, 0}, S::Both);
        p.key(t, B::LeftArm, {30, 0, -15}, S::Both);
        p.key(t, B::Spine2, {25, 0, 0});
    }
    p.hips(0.0f, {0.0f, -0.45f, 0.0f}).hips(1.0f, {0.0f, -0.45f, 0.0f});
    return p;
}

/// Ducked low and leaning into the dash, back upright at the end.
PoseBuilder dodgePose() {
    PoseBuilder p;
    p.key(0.0f, B::Spine2, {0, 0, 0});
    p.key(0.2f, B::Spine2, {35, 0, 15});
    p.key(0.2f, B::LeftUpLeg, {-55, 0, -10}, S::Both);
    p.key(0.2f, B::LeftLeg, {70, 0, 0}, S::Both);
    p.key(0.2f, B::LeftArm, {-50, 0, -40}, S::Both);
    p.key(0.8f, B::Spine2, {30, 0, 10});
    p.key(1.0f, B::Spine2, {0, 0, 0});
    p.key(1.0f, B::LeftUpLeg, {0, 0, 0}, S::Both);
    p.key(1.0f, B::LeftLeg, {0, 0, 0}, S::Both);
    p.key(1.0f, B::LeftArm, {0, 0, 0}, S::Both);
    p.hips(0.0f, {}).hips(0.2f, {0.0f, -0.35f, 0.0f}).hips(0.8f, {0.0f, -0.3f, 0.0f}).hips(1.0f, {});
    return p;
}

/// The right arm thrown out ahead, the wrist up.
PoseBuilder webShootPose() {
    const float out = kWebShootEvent / kWebShootLength;
    PoseBuilder p;
    p.key(0.0f, B::RightArm, {0, 0, 0});
    p.key(out, B::RightArm, {-90, 0, 0});
    p.key(out, B::RightForeArm, {0, 0, 0});
    p.key(out, B::Spine2, {0, -20, 0});
    p.key(1.0f, B::RightArm, {0, 0, 0});
    p.key(1.0f, B::Spine2, {0, 0, 0});
    return p;
}

/// Hovering: legs loose and a little apart, arms out, a slow bob.
PoseBuilder flyIdlePose() {
    PoseBuilder p;
    for (float t : {0.0f, 0.5f, 1.0f}) {
        const float bob = t == 0.5f ? 8.0f : 0.0f;
        p.key(t, B::LeftArm, {0, 0, -55 - bob}, S::Both);
        p.key(t, B::LeftUpLeg, {-10 - bob, 0, -8}, S::Both);
        p.key(t, B::LeftLeg, {15 + bob, 0, 0}, S::Both);
    }
    return p;
}

}  // namespace

void addPowerStates(AnimatorController& c) {
    using namespace PowerStates;
    c.addBool(PowerParams::FallSkydive);
    c.addBool(PowerParams::Fly);
    c.addBool(PowerParams::Flying);

    c.addState(HoldToJump, kHoldLength, true);
    c.addState(Dodge, kDodgeLength);
    c.addTransition(Dodge, AnimStates::Movement).hasExitTime = true;
    c.addState(WebShoot, kWebShootLength);
    c.addEvent(WebShoot, kWebShootEvent, PowerEvents::WebShoot);
    c.addTransition(WebShoot, AnimStates::Movement).hasExitTime = true;
    c.addState(FlyIdle, kFlyIdleLength, true);

    setPose(c, HoldToJump, holdPose());
    setPose(c, Dodge, dodgePose());
    setPose(c, WebShoot, webShootPose());
    setPose(c, FlyIdle, flyIdlePose());
}

}  // namespace ch
