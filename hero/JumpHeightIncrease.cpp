/*
 * Charges the first jump while the button is held on the ground, and steers the skydive and the
 * run button. onFrame takes one ground reading and passes it to charge and runButton, so both act
 * on the same answer. The charge itself is kept in the controller's jump list and in the web
 * component's air speed, while this component holds only the timers, the one-shot flags and the
 * gauge. Without a controller nothing runs, not even the skydive.
 */
#include "hero/JumpHeightIncrease.h"

#include "contract/AnimationNames.h"
#include "contract/InputNames.h"
#include "contract/PowerNames.h"
#include "hero/GroundDetection.h"
#include "hero/PropSwingMechanics.h"
#include "hero/WebMechanics.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/math/Mathf.h"
#include "player_controller/PlayerController.h"

namespace ch {

namespace {

bool inState(const Animator* animator, const char* state) {
    return animator && animator->getCurrentAnimatorStateInfo(0).isName(state);
}

}  // namespace

void JumpHeightIncrease::onFrame() {
    PlayerController* controller = object().getComponent<PlayerController>();
    if (!controller) return;
    WebMechanics* web = object().getComponent<WebMechanics>();
    Animator* animator = object().getComponent<Animator>();
    const bool grounded = web && GroundDetection::reportsGround(web->Secondary_Ground_Detector.get());
    charge(*controller, web, animator, grounded);
    skydive(animator);
    runButton(*controller, grounded);
}

void JumpHeightIncrease::charge(PlayerController& controller, WebMechanics* web, Animator* animator,
                                bool grounded) {
    auto& jumps = controller.jumping.numberAndHeightOfJumps;
    float* firstJump = jumps.empty() ? nullptr : &jumps[0];
    const float dt = world().deltaTime();
    // Both charges fill in the same time: 12 to 27 at 9 per second and 7 to 12 at 3 per second
    // each take about 1.67 s.
    if (firstJump) *firstJump = Mathf::Clamp(*firstJump, kBaseJumpHeight, kMaxJumpHeight);
    if (web) web->Jumped_Air_Speed = Mathf::Clamp(web->Jumped_Air_Speed, kBaseAirSpeed, kMaxAirSpeed);

    const float height = firstJump ? *firstJump : kBaseJumpHeight;
    // Up to 14 the gauge rests at 12. Charging from 12 passes 14 after about 0.22 s, just beyond
    // the 0.2 s hold delay, so a quick tap doesn't move it.
    currentJumpHeight = height > kGaugeThreshold ? height : kBaseJumpHeight;
    if (Hold_Time > kHoldPoseDelay)
        currentJumpHeight_Smooth = Mathf::SmoothDamp(currentJumpHeight_Smooth, currentJumpHeight,
                                                     currentJumpHeightV, kGaugeSmoothTime, dt);
    else
        currentJumpHeight_Smooth = currentJumpHeight;

    // Each way out of a hold must go through here: it lifts the movement veto and resets the pose
    // flag and timer for the next hold.
    auto endHold = [&] {
        if (web) web->Allow_Movement_3 = true;
        Play_Hold_Anim = false;
        Hold_Time = 0.0f;
    };
    if (!grounded) {
        // Let_Go_Time was refilled on each charging frame, so the charge outlives take-off by 0.3
        // s before the values drop to their base.
        if (Let_Go_Time > 0.0f) {
            Let_Go_Time -= dt;
        } else {
            if (firstJump) *firstJump = kBaseJumpHeight;
            // A hero who has swung on a pole keeps the air speed; the jump height is reset all the
            // same.
            const PropSwingMechanics* pole = object().getComponent<PropSwingMechanics>();
            if (web && !(pole && pole->Swung)) web->Jumped_Air_Speed = kBaseAirSpeed;
        }
        endHold();
        return;
    }
    if (!world().input().getButton(InputButtons::Jump)) {
        endHold();
        return;
    }
    if (firstJump) *firstJump += kChargeRate * dt;
    if (web) web->Jumped_Air_Speed += kAirSpeedRate * dt;
    Let_Go_Time = kLetGoDelay;
    // Hold_Time stops growing once past 0.2 s, so this branch stays chosen until endHold clears
    // it. The pose is started once, but the speeds are zeroed on each frame of the hold.
    if (Hold_Time > kHoldPoseDelay) {
        if (!Play_Hold_Anim) {
            if (animator && !inState(animator, AnimStates::Land)) animator->play(PowerStates::HoldToJump);
            Play_Hold_Anim = true;
        }
        if (web) web->Allow_Movement_3 = false;
        controller.movement.forwardSpeed = 0.0f;
        controller.movement.sideSpeed = 0.0f;
        controller.movement.backSpeed = 0.0f;
    } else {
        Hold_Time += dt;
    }
}

void JumpHeightIncrease::skydive(Animator* animator) {
    // A null animator also ends here, because inState returns false for it; the code below can use
    // the pointer unchecked. Leaving the falling state refills the wait, so each fall must last
    // 0.7 s by itself.
    if (!inState(animator, AnimStates::Falling)) {
        if (animator) animator->setBool(PowerParams::FallSkydive, false);
        Play_Skydive_Anim = false;
        Falling_Time = kSkydiveWait;
        return;
    }
    Falling_Time -= world().deltaTime();
    if (Falling_Time <= 0.0f && !Play_Skydive_Anim) {
        animator->setBool(PowerParams::FallSkydive, true);
        Play_Skydive_Anim = true;
    }
}

// Writes the run button setting only when the ground state changes, with the two flags remembering
// which side was written. A value set elsewhere in between therefore stays until the next take-off
// or touchdown.
void JumpHeightIncrease::runButton(PlayerController& controller, bool grounded) {
    if (grounded) {
        Set_Sprint_Off = false;
        if (!Set_Sprint_On) {
            controller.movement.running.useRunningButton = true;
            Set_Sprint_On = true;
        }
    } else {
        Set_Sprint_On = false;
        if (!Set_Sprint_Off) {
            controller.movement.running.useRunningButton = false;
            Set_Sprint_Off = true;
        }
    }
}

}  // namespace ch
