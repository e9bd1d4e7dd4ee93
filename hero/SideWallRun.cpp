/*
 * Sorts each frame into on a wall, climbing, grounded or airborne, and lets an airborne hero with
 * the stick pushed run along a building that a side sensor reports. The `Set_` latches make fall
 * resets and pivot moves happen once on entering a state, and other states clear them again. Off
 * the wall, the delayed extra jump is handled after the movement, so it sees a run begun in the
 * same frame.
 */
#include "hero/SideWallRun.h"

#include "contract/AnimationNames.h"
#include "contract/InputNames.h"
#include "hero/GroundDetection.h"
#include "hero/SideDetector.h"
#include "hero/WebMechanics.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "player_controller/PlayerController.h"

namespace ch {

namespace {

bool reportsBuilding(const Ref<SceneObject>& sensor) {
    SceneObject* o = sensor.get();
    const SideDetector* d = o ? o->getComponent<SideDetector>() : nullptr;
    return d && d->Building_Detected;
}

bool inState(Animator* animator, const char* state) {
    return animator && animator->getCurrentAnimatorStateInfo(0).isName(state);
}

}  // namespace

void SideWallRun::onFrame() {
    PlayerController* controller = object().getComponent<PlayerController>();
    Animator* animator = object().getComponent<Animator>();
    WebMechanics* web = object().getComponent<WebMechanics>();
    // Without `WebMechanics` there is no sensor to ask, and the hero counts as off the ground.
    const bool grounded = web && GroundDetection::reportsGround(web->Secondary_Ground_Detector.get());

    if (controller && controller->currentlyOnWall) {
        if (web) web->Allow_Falling_Speed = true;
        Set_Side_Run_Left = false;
        Set_Side_Run_Right = false;
        // Resets the fall once per wall contact; `extraJump()` clears this latch as soon as the
        // hero is off the wall.
        if (!Set_Initial_Fall_Speed) {
            fallReset(controller, animator);
            Set_Initial_Fall_Speed = true;
        }
        Allow_Extra_Jump = false;
        Allow_Extra_Jump_Input = kExtraJumpDelay;
    } else {
        // Climbing skips both ground and air handling, yet the extra jump below still runs. A
        // missing controller counts as not climbing.
        if (!(controller && controller->currentlyClimbingWall)) {
            if (grounded) {
                if (!Set_Initial_Fall_Speed_2) {
                    fallReset(controller, animator);
                    Set_Initial_Fall_Speed_2 = true;
                }
            } else {
                airborne(controller, animator);
            }
        }
        extraJump(controller, animator);
    }

    // Playing either run state re-arms the latch, so the pivot returns to its initial point once
    // after the run animation has ended.
    if (inState(animator, AnimStates::SideRunLeft) || inState(animator, AnimStates::SideRunRight)) {
        Set_Side_Run_Initial = false;
    } else if (!Set_Side_Run_Initial) {
        movePivotTo(Side_Run_Initial);
        Set_Side_Run_Initial = true;
    }

    // Set last, so the branches above and `fallReset()` work with the previous frame's value.
    Allow_Fall_Anim = !grounded && !(web && web->Webbing);
}

void SideWallRun::airborne(PlayerController* controller, Animator* animator) {
    const TouchInput& input = world().input();
    WebMechanics* web = object().getComponent<WebMechanics>();
    const bool stick =
        input.getAxis(InputAxes::Horizontal) != 0.0f || input.getAxis(InputAxes::Vertical) != 0.0f;
    if (stick) {
        // A web swing or zip takes precedence over a wall run and also holds back the falling
        // animation.
        const bool busy = web && (web->Webbing || web->Web_Zipped);
        if (!busy && reportsBuilding(Left_Side_Detector)) {
            run(controller, animator, true);
        } else if (!busy && reportsBuilding(Right_Side_Detector)) {
            run(controller, animator, false);
        } else {
            // Starts the falling animation once; `run()` re-arms it, so leaving a building with
            // the stick still pushed can play it again.
            if (!busy && Allow_Fall_Anim && !Play_Fall_Anim) {
                if (animator) animator->play(AnimStates::Falling);
                Play_Fall_Anim = true;
            }
            if (web) web->Allow_Falling_Speed = true;
            Set_Side_Run_Left = false;
            Set_Side_Run_Right = false;
            Set_Initial_Fall_Speed_3 = false;
        }
    } else if (!Set_Initial_Fall_Speed_3) {
        // Letting go of the stick in the air ends the run once: the fall is reset, the pivot goes
        // back and both side latches drop, so a new run places the pivot again.
        fallReset(controller, animator);
        movePivotTo(Side_Run_Initial);
        Set_Side_Run_Left = false;
        Set_Side_Run_Right = false;
        Set_Initial_Fall_Speed_3 = true;
    }
    // Re-arms the landing reset for the next touchdown.
    Set_Initial_Fall_Speed_2 = false;
}

void SideWallRun::run(PlayerController* controller, Animator* animator, bool left) {
    if (WebMechanics* web = object().getComponent<WebMechanics>()) web->Allow_Falling_Speed = false;
    // The cap stays at zero during the run; `fallReset()` can raise it to `kFallingCap` again.
    if (controller) controller->jumping.maxFallingSpeed = 0.0f;
    Allow_Extra_Jump = true;
    if (animator) animator->play(left ? AnimStates::SideRunLeft : AnimStates::SideRunRight);
    if (controller && world().input().getButtonDown(InputButtons::Jump)) controller->Extra_Jump = true;
    Play_Fall_Anim = false;
    // A reference, so setting `latch` below marks the side in use and the pivot moves only when
    // that side's latch was clear.
    bool& latch = left ? Set_Side_Run_Left : Set_Side_Run_Right;
    if (!latch) {
        movePivotTo(left ? Side_Run_Left : Side_Run_Right);
        latch = true;
    }
    Set_Initial_Fall_Speed_3 = false;
    Set_Initial_Fall_Speed_2 = false;
}

void SideWallRun::extraJump(PlayerController* controller, Animator* animator) {
    Set_Initial_Fall_Speed = false;
    if (!Allow_Extra_Jump) {
        // Kept full while no jump is allowed, so the delay counts from the frame a run allows one.
        // It goes on counting after the run, and the jump can then be taken in the air.
        Allow_Extra_Jump_Input = kExtraJumpDelay;
        return;
    }
    Allow_Extra_Jump_Input -= world().deltaTime();
    if (Allow_Extra_Jump_Input <= 0.0f && world().input().getButtonDown(InputButtons::Jump)) {
        if (controller) controller->Extra_Jump = true;
        if (animator) animator->play(AnimStates::DoubleJump);
        Allow_Extra_Jump = false;
    }
}

void SideWallRun::fallReset(PlayerController* controller, Animator* animator) {
    // The two parts are independent: flying can block the new cap through `allowFallSpeed` while
    // the animation still plays.
    if (Allow_Fall_Anim && animator) animator->play(AnimStates::Falling);
    if (allowFallSpeed && controller) controller->jumping.maxFallingSpeed = kFallingCap;
}

void SideWallRun::movePivotTo(const Ref<SceneObject>& point) {
    SceneObject* pivot = Side_Run_Pivot.get();
    SceneObject* to = point.get();
    if (!pivot || !to) return;
    pivot->transform().setPositionAndRotation(to->transform().position(), to->transform().rotation());
}

}  // namespace ch
