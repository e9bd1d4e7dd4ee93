#include "content/FightClips.h"

#include <initializer_list>
#include <string>

#include "contract/AnimationNames.h"
#include "contract/CombatNames.h"
#include "platform/anim/AnimatorController.h"

namespace ch {

namespace {

namespace N = CombatNames;

/// One strike of a combo: its events at seconds from the strike's start.
struct Strike {
    std::initializer_list<const char*> lead;  // trails, sways and sounds just before the blow
    const char* blow;                         // the Apply_* event
};

// A strike's blow comes this long after the strike starts, well inside a 0.27 s window; its stop
// after the window, leaving a tenth of a second to press on into the next strike.
constexpr float kLeadTime = 0.02f;  // s
constexpr float kBlowTime = 0.1f;   // s
constexpr float kStopTime = 0.32f;  // s

void addCombo(AnimatorController& c, const char* state, float strikeLength,
              std::initializer_list<Strike> strikes, const char* leaveTo, const char* untilFalse) {
    c.addState(state, strikeLength * static_cast<float>(strikes.size()), true);
    float start = 0.0f;
    for (const Strike& s : strikes) {
        float at = start + kLeadTime;
        for (const char* event : s.lead) {
            c.addEvent(state, at, event);
            at += 0.01f;
        }
        c.addEvent(state, start + kBlowTime, s.blow);
        c.addEvent(state, start + kStopTime, N::Attack_Stop);
        start += strikeLength;
    }
    auto& leave = c.addTransition(state, leaveTo);
    leave.conditions.push_back({untilFalse, AnimatorController::ConditionMode::IfNot});
    leave.duration = 0.1f;
}

}  // namespace

void addFightStates(AnimatorController& c) {
    c.addBool(N::Fight1);
    c.addBool(N::SwordFight);
    addCombo(c, N::FightMove1, 0.4f,
             {{{N::LeftFistTrail, N::PlayMoveSound, N::PlayMissSound}, N::Apply_Left_Fist},
              {{N::RightFistTrail, N::PlayMissSound}, N::Apply_Right_Fist},
              {{N::LeftFootTrail, N::PlayMoveSound, N::PlayMissSound}, N::Apply_Left_Kick},
              {{N::RightFootTrail, N::PlayMissSound}, N::Apply_Right_Kick},
              {{N::DoubleFootTrail, N::PlayMoveSound, N::PlayMissSound}, N::Apply_Double_Kick}},
             AnimStates::Movement, N::Fight1);
    addCombo(c, N::SkyPunching, 0.4f,
             {{{N::PlayMissSound}, N::Apply_Left_Fist},
              {{N::PlayMissSound}, N::Apply_Right_Fist},
              {{N::PlayMoveSound, N::PlayMissSound}, N::Apply_Final_Fist}},
             AnimStates::Falling, N::Fight1);
    addCombo(c, N::SwordFight, 0.45f,
             {{{N::SwordSwayLeft, N::PlaySlashSound}, N::Apply_Sword},
              {{N::SwordSwayRight, N::PlaySlashSound}, N::Apply_Sword},
              {{N::PlayLungeSound, N::SwordSwayLeft}, N::Apply_Sword}},
             AnimStates::Movement, N::SwordFight);
}

}  // namespace ch
