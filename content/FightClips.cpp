#include "content/FightClips.h"

#include <initializer_list>
#include <string>

#include "content/PoseAuthoring.h"
#include "contract/AnimationNames.h"
#include "contract/BoneNames.h"
#include "contract/CombatNames.h"
#include "platform/anim/AnimatorController.h"

namespace ch {

namespace {

namespace N = CombatNames;

namespace B = Bones;
using S = PoseKey::Side;

/// What the body does in a strike.
enum class Move {
    LeftPunch,
    RightPunch,
    LeftKick,
    RightKick,
    JumpKick,
    Uppercut,
    SlashLeft,
    SlashRight,
    Lunge
};

/// One strike of a combo: its events at seconds from the strike's start.
struct Strike {
    std::initializer_list<const char*> lead;  // trails, sways and sounds just before the blow
    const char* blow;                         // the Apply_* event
    Move move;
};

/// The fighting stance every strike starts from and returns to: fists up before the chest, knees a
/// little bent.
void guard(PoseBuilder& p, float t) {
    p.key(t, B::LeftArm, {-40, 0, -25}, S::Both);
    p.key(t, B::LeftForeArm, {-105, 0, 0}, S::Both);
    p.key(t, B::LeftUpLeg, {-15, 0, -5}, S::Both);
    p.key(t, B::LeftLeg, {20, 0, 0}, S::Both);
    p.key(t, B::Spine2, {5, 0, 0});
    p.key(t, B::Hips, {0, 0, 0});
}

/// The strike's peak at `t`: the limb that hits stretched out, the body turned into it.
void blow(PoseBuilder& p, Move m, float t) {
    switch (m) {
        case Move::LeftPunch:
        case Move::RightPunch:
        case Move::Uppercut: {
            const bool left = m != Move::RightPunch;
            const char* arm = left ? B::LeftArm : B::RightArm;
            const char* fore = left ? B::LeftForeArm : B::RightForeArm;
            p.key(t, arm, m == Move::Uppercut ? Vector3{-150, 0, -10} : Vector3{-88, 0, left ? -8.0f : 8.0f});
            p.key(t, fore, {-8, 0, 0});
            p.key(t, B::Spine2, {5, left ? 25.0f : -25.0f, 0});
            break;
        }
        case Move::LeftKick:
        case Move::RightKick: {
            const bool left = m == Move::LeftKick;
            p.key(t, left ? B::LeftUpLeg : B::RightUpLeg, {-85, 0, 0});
            p.key(t, left ? B::LeftLeg : B::RightLeg, {5, 0, 0});
            p.key(t, B::Spine2, {-10, 0, 0});
            break;
        }
        case Move::JumpKick:
            p.key(t, B::LeftUpLeg, {-80, 0, -10}, S::Both);
            p.key(t, B::LeftLeg, {10, 0, 0}, S::Both);
            p.key(t, B::Spine2, {-15, 0, 0});
            break;
        case Move::SlashLeft:
        case Move::SlashRight: {
            const float across = m == Move::SlashLeft ? 60.0f : -60.0f;
            p.key(t, B::RightArm, {-95, across, 20});
            p.key(t, B::RightForeArm, {-10, 0, 0});
            p.key(t, B::Spine2, {5, across * 0.5f, 0});
            break;
        }
        case Move::Lunge:
            p.key(t, B::RightArm, {-90, 0, 5});
            p.key(t, B::RightForeArm, {0, 0, 0});
            p.key(t, B::LeftUpLeg, {-50, 0, 0});
            p.key(t, B::LeftLeg, {50, 0, 0});
            p.key(t, B::RightUpLeg, {25, 0, 0});
            p.key(t, B::Spine2, {15, 0, 0});
            break;
    }
}

void setPose(AnimatorController& c, const char* stateName, std::shared_ptr<const ClipPose> pose) {
    for (auto& layer : c.layers)
        for (auto& st : layer.states)
            if (st.name == stateName) st.clip.pose = pose;
}

// A strike's blow comes this long after the strike starts, well inside a 0.27 s window; its stop
// after the window, leaving a tenth of a second to press on into the next strike.
constexpr float kLeadTime = 0.02f;  // s
constexpr float kBlowTime = 0.1f;   // s
constexpr float kStopTime = 0.32f;  // s

void addCombo(AnimatorController& c, const char* state, float strikeLength,
              std::initializer_list<Strike> strikes, const char* leaveTo, const char* untilFalse) {
    const float length = strikeLength * static_cast<float>(strikes.size());
    c.addState(state, length, true);
    PoseBuilder pose;
    float start = 0.0f;
    for (const Strike& s : strikes) {
        // The pose keys run on the clip's normalised time.
        guard(pose, start / length);
        blow(pose, s.move, (start + kBlowTime) / length);
        guard(pose, (start + kStopTime) / length);
        float at = start + kLeadTime;
        for (const char* event : s.lead) {
            c.addEvent(state, at, event);
            at += 0.01f;
        }
        c.addEvent(state, start + kBlowTime, s.blow);
        c.addEvent(state, start + kStopTime, N::Attack_Stop);
        start += strikeLength;
    }
    setPose(c, state, pose.build());
    auto& leave = c.addTransition(state, leaveTo);
    leave.conditions.push_back({untilFalse, AnimatorController::ConditionMode::IfNot});
    leave.duration = 0.1f;
}

}  // namespace

void addFightStates(AnimatorController& c) {
    c.addBool(N::Fight1);
    c.addBool(N::SwordFight);
    addCombo(
        c, N::FightMove1, 0.4f,
        {{{N::LeftFistTrail, N::PlayMoveSound, N::PlayMissSound}, N::Apply_Left_Fist, Move::LeftPunch},
         {{N::RightFistTrail, N::PlayMissSound}, N::Apply_Right_Fist, Move::RightPunch},
         {{N::LeftFootTrail, N::PlayMoveSound, N::PlayMissSound}, N::Apply_Left_Kick, Move::LeftKick},
         {{N::RightFootTrail, N::PlayMissSound}, N::Apply_Right_Kick, Move::RightKick},
         {{N::DoubleFootTrail, N::PlayMoveSound, N::PlayMissSound}, N::Apply_Double_Kick, Move::JumpKick}},
        AnimStates::Movement, N::Fight1);
    addCombo(c, N::SkyPunching, 0.4f,
             {{{N::PlayMissSound}, N::Apply_Left_Fist, Move::LeftPunch},
              {{N::PlayMissSound}, N::Apply_Right_Fist, Move::RightPunch},
              {{N::PlayMoveSound, N::PlayMissSound}, N::Apply_Final_Fist, Move::Uppercut}},
             AnimStates::Falling, N::Fight1);
    addCombo(c, N::SwordFight, 0.45f,
             {{{N::SwordSwayLeft, N::PlaySlashSound}, N::Apply_Sword, Move::SlashLeft},
              {{N::SwordSwayRight, N::PlaySlashSound}, N::Apply_Sword, Move::SlashRight},
              {{N::PlayLungeSound, N::SwordSwayLeft}, N::Apply_Sword, Move::Lunge}},
             AnimStates::Movement, N::SwordFight);
}

}  // namespace ch
