/*
 * Builds in code the one animator controller that the enemies share, poses and damage events
 * included. Idle is the hub: the moving states are entered from any state while their bool is true
 * and go back to it when the bool clears. Attacks, hits and the get-up return when their clip has
 * played, while falling and webbed wait for their bool to clear. For these last two groups only
 * the way back is set up here, so other code has to start them by name.
 */
#include "content/world/EnemyAnimations.h"

#include <string>

#include "content/PoseAuthoring.h"
#include "contract/BoneNames.h"
#include "contract/EnemyNames.h"
#include "platform/anim/AnimatorController.h"

namespace ch {

namespace {

namespace B = Bones;
namespace E = EnemyNames;
using S = PoseKey::Side;
using Mode = AnimatorController::ConditionMode;

constexpr float kAttackLength = 0.8f;  // s of an attack clip
constexpr float kBlowAt = 0.35f;       // s into an attack clip that the blow lands
constexpr float kHitLength = 0.5f;     // s of a hit clip

// Writes the pose into every state of that name on any layer. It must follow addState: with no
// match it silently does nothing.
void setPose(AnimatorController& c, const std::string& state, const PoseBuilder& pose) {
    for (auto& layer : c.layers)
        for (auto& st : layer.states)
            if (st.name == state) st.clip.pose = pose.build();
}

/// A state entered and left by one bool.
void boolState(AnimatorController& c, const char* state, const char* param, float length,
               const PoseBuilder& pose) {
    c.addState(state, length, true);
    setPose(c, state, pose);
    // Any state includes the attacks and hits, so setting the bool can cut those short.
    auto& in = c.addTransition(std::string(AnimatorController::kAnyState), state);
    in.conditions.push_back({param, Mode::If});
    in.duration = 0.1f;
    auto& out = c.addTransition(state, "Idle");
    out.conditions.push_back({param, Mode::IfNot});
    out.duration = 0.1f;
}

// Arm and leg of one side swing against each other: with 40 and 35, the left leg goes from -40 to
// 40 by half the cycle while the left arm goes from 35 to -35. A negative lean tips the chest the
// other way, as for walking backwards.
PoseBuilder stride(float legSwing, float armSwing, float lean) {
    PoseBuilder p;
    p.key(0.0f, B::LeftUpLeg, {-legSwing, 0, 0}, S::Stride)
        .key(0.5f, B::LeftUpLeg, {legSwing, 0, 0}, S::Stride);
    p.key(0.0f, B::LeftArm, {armSwing, 0, -10}, S::Stride)
        .key(0.5f, B::LeftArm, {-armSwing, 0, -10}, S::Stride);
    p.key(0.0f, B::Spine2, {lean, 0, 0});
    return p;
}

/// The four strikes: a left and a right hook, a kick and a two-handed blow, each from the guard.
PoseBuilder attackPose(int i) {
    PoseBuilder p;
    // Pose keys run from 0 to 1 over the clip while events are given in seconds, so 0.35 s of 0.8
    // s becomes 0.4375. Both come from kBlowAt, which keeps the striking pose and the damage
    // together.
    const float blow = kBlowAt / kAttackLength;
    p.key(0.0f, B::LeftArm, {-40, 0, -25}, S::Both).key(0.0f, B::LeftForeArm, {-100, 0, 0}, S::Both);
    switch (i) {
        case 0:
            p.key(blow, B::LeftArm, {-88, 0, -8}).key(blow, B::LeftForeArm, {-8, 0, 0});
            break;
        case 1:
            p.key(blow, B::RightArm, {-88, 0, 8}).key(blow, B::RightForeArm, {-8, 0, 0});
            break;
        case 2:
            p.key(blow, B::RightUpLeg, {-80, 0, 0}).key(blow, B::RightLeg, {5, 0, 0});
            break;
        default:
            p.key(blow, B::LeftArm, {-150, 0, -10}, S::Both).key(blow, B::Spine2, {25, 0, 0});
            break;
    }
    p.key(1.0f, B::LeftArm, {-40, 0, -25}, S::Both).key(1.0f, B::LeftForeArm, {-100, 0, 0}, S::Both);
    return p;
}

std::shared_ptr<AnimatorController> build() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Criminal";
    for (const char* b : {E::Run, E::StrafeLeft, E::StrafeRight, E::WalkBackwards, E::Fall, E::Webbed})
        c->addBool(b);
    c->addLayer("Base Layer").defaultState = "Idle";
    c->addState("Idle", 1.0f, true);
    setPose(*c, "Idle", PoseBuilder().key(0.0f, B::LeftArm, {-30, 0, -20}, S::Both));
    boolState(*c, "Run", E::Run, 0.7f, stride(40.0f, 35.0f, 10.0f));
    boolState(*c, "StrafeLeft", E::StrafeLeft, 0.9f,
              PoseBuilder().key(0.0f, B::LeftUpLeg, {0, 0, -20}, S::Stride));
    boolState(*c, "StrafeRight", E::StrafeRight, 0.9f,
              PoseBuilder().key(0.0f, B::LeftUpLeg, {0, 0, 20}, S::Stride));
    boolState(*c, "WalkBackwards", E::WalkBackwards, 1.0f, stride(20.0f, 10.0f, -5.0f));
    for (int i = 0; i < 4; ++i) {
        c->addState(E::Attack[i], kAttackLength);
        setPose(*c, E::Attack[i], attackPose(i));
        c->addEvent(E::Attack[i], kBlowAt, E::DamagePlayer);
        c->addTransition(E::Attack[i], "Idle").hasExitTime = true;
    }
    for (int i = 0; i < 6; ++i) {
        c->addState(E::EnemyHit[i], kHitLength);
        // Later hits bend further: 10 degrees for the first, 35 for the sixth, with the sideways
        // part switching sign each time.
        const float back = 10.0f + 5.0f * static_cast<float>(i);
        setPose(*c, E::EnemyHit[i], PoseBuilder().key(0.3f, B::Spine2, {-back, (i % 2 ? 15.0f : -15.0f), 0}));
        c->addTransition(E::EnemyHit[i], "Idle").hasExitTime = true;
    }
    c->addState(E::Falling, 0.8f, true);
    setPose(*c, E::Falling, PoseBuilder().key(0.0f, B::LeftArm, {0, 0, -70}, S::Both));
    auto& landed = c->addTransition(E::Falling, "Idle");
    // Whoever starts this state must have the fall bool set already, or the exit condition holds
    // at once and the enemy goes back to Idle.
    landed.conditions.push_back({E::Fall, Mode::IfNot});
    landed.duration = 0.1f;
    c->addState(E::WebbedState, 1.0f, true);
    setPose(*c, E::WebbedState, PoseBuilder().key(0.0f, B::LeftArm, {0, 0, 5}, S::Both));
    auto& freed = c->addTransition(E::WebbedState, "Idle");
    freed.conditions.push_back({E::Webbed, Mode::IfNot});
    freed.duration = 0.1f;
    c->addState(E::EnemyGetUp, 1.0f);
    setPose(*c, E::EnemyGetUp,
            PoseBuilder().key(0.0f, B::Spine2, {60, 0, 0}).key(1.0f, B::Spine2, {0, 0, 0}));
    c->addTransition(E::EnemyGetUp, "Idle").hasExitTime = true;
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> enemyAnimatorController() {
    // Made on the first call. All callers get this same object, so nothing belonging to a single
    // enemy may be kept in it.
    static const std::shared_ptr<const AnimatorController> controller = build();
    return controller;
}

}  // namespace ch
