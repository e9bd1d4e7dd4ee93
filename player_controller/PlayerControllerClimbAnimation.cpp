/*
 * Turns the climbing state into animator parameters, cross-fades and a playback speed, and passes
 * the profile's on-grab component lists to the shared switching code. AnimatingClimbing decides
 * nothing about the climb itself: it reads flags such as currentlyClimbingWall, pullingUp and the
 * reached points, together with the burst speed climbingMovement. What it keeps between steps is
 * the last direction on each axis, the leading arm and the animatePullingUp latch. A pull-up
 * returns early, so the climbing part below it runs only when no pull-up is under way.
 */
#include "player_controller/PlayerController.h"

#include <cmath>

#include "contract/AnimationNames.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"

// Climbing: the animation parameters, the playback speed and the grab scripts.

namespace ch {

namespace {

constexpr const char* kDisableOnGrabLead = "<color=red>The script to disable on grab named: </color>";
constexpr const char* kEnableOnGrabLead = "<color=red>The script to enable on grab named: </color>";

}  // namespace

// The climbing clips play at (speed + 3) / (6 x burst length). A burst length of 0 or less (instant
// bursts) plays them as for bursts of one second, rather than at an endless speed.
float PlayerController::climbPlaybackSpeed() const {
    // With a climbing speed of 3 and bursts of one second this gives (3 + 3) / 6 = 1, the clip's
    // own speed; bursts of two seconds halve it to 0.5.
    const float length = burstLength > 0.0f ? burstLength : 1.0f;
    const float speed = (climbMovementSpeed2 + 3.0f) / (6.0f * length);
    return std::isfinite(speed) ? speed : 1.0f;
}

void PlayerController::AnimatingClimbing() {
    Animator* a = animator.get();
    if (!a) return;
    const TouchInput& input = world().input();
    const float horizontal = input.getAxis(InputAxes::Horizontal);
    const float vertical = input.getAxis(InputAxes::Vertical);
    const float dt = world().deltaTime();
    const auto inClimbing = [&] { return a->getCurrentAnimatorStateInfo(0).isName(AnimStates::Climbing); };
    const auto restartClimbing = [&](float duration) {
        // The last argument starts the clip from its beginning even if it is already playing. The
        // switch gates only this cross-fade; the parameters are still written without it.
        if (Climb_Anim_Enabled) a->crossFade(AnimStates::Climbing, duration, -1, 0.0f);
    };
    const auto easeParam = [&](const char* name, float target) {
        // The step is a fraction of the remaining gap: at 0.02 s it is 0.3, so 0 moves toward 1 as
        // 0.3, 0.51, 0.657.
        a->setFloat(name, Mathf::Lerp(a->getFloat(name), target, 15.0f * dt));
    };

    if (pullingUp) {
        // The pull-up clip, started once.
        if ((a->getFloat(AnimParams::ClimbState) == 0.0f && inClimbing()) || animatePullingUp) return;
        // While onWallLastUpdate is set, a negative pullUpSpeed still plays forwards; otherwise
        // its sign is kept. A pullUpSpeed of 4 plays at 1.
        a->speed = onWallLastUpdate ? std::fabs(pullUpSpeed * 0.25f) : pullUpSpeed * 0.25f;
        a->setFloat(AnimParams::ClimbState, 0.0f);
        restartClimbing(0.0f);
        animatePullingUp = true;
        return;
    }

    if (currentlyClimbingWall || turnBack || back2) {
        // True only on the way in: the state is then held at 1 or more, so the clip is not
        // restarted each step.
        if (a->getFloat(AnimParams::ClimbState) < 1.0f) {
            restartClimbing(0.0f);
            a->setFloat(AnimParams::ClimbState, 1.0f);
        }
    } else {
        const bool leaving =
            (grounded.currentlyGrounded && a->getFloat(AnimParams::ClimbState) != 0.0f) || inClimbing();
        // A jump is exempt, so that Movement does not cut into the jump's own animation.
        if (leaving && !inMidAirFromJump) a->crossFade(AnimStates::Movement, 0.0f, -1, 0.0f);
        a->setFloat(AnimParams::ClimbState, 0.0f);
    }

    const Movement::SideScrolling& scroll = movement.sideScrolling;
    const bool unlocked = !scroll.lockMovementOnXAxis && !scroll.lockMovementOnZAxis;
    // A reached side blocks only the push toward it. With the right side reached, -0.5 is free,
    // while 0.5 and a centred stick are not.
    const bool sidewaysFree = !stopAtSides2 || ((!reachedRightPoint || horizontal < 0.0f) &&
                                                (!reachedLeftPoint || horizontal > 0.0f));
    const bool climbing = currentlyClimbingWall;
    const bool moving = climbing && climbMovementSpeed2 > 0.0f;
    // ClimbBurst turns upward again below the same 0.1, so clip restarts fall together with the
    // start of a burst.
    const bool burstStart = climbingMovement < 0.1f;

    if (climbing) {
        if (climbHorizontally2 && unlocked) {
            const float state = a->getFloat(AnimParams::ClimbState);
            // Half a stick gives 1.5 and a full one 2. At a blocked side the value eases back to
            // 1, never below it, which would trigger the restart above.
            a->setFloat(AnimParams::ClimbState,
                        sidewaysFree ? std::fabs(horizontal) + 1.0f : Mathf::Lerp(state, 1.0f, 8.0f * dt));
        }
        if (!inClimbing()) restartClimbing(0.0f);
    }

    if (horizontal > 0.0f && moving && (!reachedRightPoint || !stopAtSides2)) {
        a->speed = climbPlaybackSpeed();
        // The stored direction survives a centred stick, so pushing the same way again in
        // mid-burst carries on without a restart.
        if (horizontalClimbSpeed <= 0.0f || burstStart) restartClimbing(0.5f);
        horizontalClimbSpeed = 1.0f;
    } else if (horizontal < 0.0f && moving && (!reachedLeftPoint || !stopAtSides2)) {
        a->speed = climbPlaybackSpeed();
        if (horizontalClimbSpeed >= 0.0f || burstStart) restartClimbing(0.5f);
        horizontalClimbSpeed = -1.0f;
    } else {
        easeParam(AnimParams::ClimbSpeedHorizontal, 0.0f);
    }

    // Each vertical cycle leads with the other arm.
    const auto startVerticalCycle = [&](float direction) {
        a->speed = climbPlaybackSpeed();
        const bool restart = direction > 0.0f ? verticalClimbSpeed <= 0.0f : verticalClimbSpeed >= 0.0f;
        if (restart || burstStart) {
            restartClimbing(0.5f);
            // Alternates 1, 2, 1; the parameter itself is eased toward this value further down.
            arm = arm == 1.0f ? 2.0f : 1.0f;
        }
        verticalClimbSpeed = direction;
    };
    if (vertical > 0.0f && moving && !reachedTopPoint)
        startVerticalCycle(1.0f);
    else if (vertical < 0.0f && moving && downCanBePressed && !reachedBottomPoint)
        startVerticalCycle(-1.0f);
    else
        easeParam(AnimParams::ClimbSpeedVertical, 0.0f);

    easeParam(AnimParams::ArmToClimbWith, arm);

    if (moving) {
        if (vertical != 0.0f && climbVertically2 && climbedUpAlready &&
            (!reachedTopPoint || vertical < 0.0f) && (!reachedBottomPoint || vertical > 0.0f))
            easeParam(AnimParams::ClimbSpeedVertical, verticalClimbSpeed);
        if (horizontal != 0.0f && climbHorizontally2 && unlocked && sidewaysFree)
            easeParam(AnimParams::ClimbSpeedHorizontal, horizontalClimbSpeed);
    } else {
        // Written outright, which overrides the easing above: a climber without speed shows no
        // leftover climbing motion at once.
        a->setFloat(AnimParams::ClimbSpeedVertical, 0.0f);
        a->setFloat(AnimParams::ClimbSpeedHorizontal, 0.0f);
    }
    // Reached only after pullingUp has dropped, so the pull-up's playback speed is undone once and
    // the latch is ready for the next pull-up.
    if (animatePullingUp) {
        a->speed = 1.0f;
        animatePullingUp = false;
    }
}

// The profile's components are switched once when a climb, a turn back or a pull-up starts and back
// once in the first free step; a missing name is logged once per grab. The switch back uses the lists
// the grab switched, so a profile changed meanwhile cannot leave a component switched off.
void PlayerController::WallScriptEnablingDisabling() {
    const bool onSurface = currentlyClimbingWall || turnBack || back2 || pullingUp;
    // The lists are read again until onWallScriptsFinished is set; from then on the stored copies
    // stand.
    if (onSurface && !onWallScriptsFinished) {
        grabbedScriptsToDisable = wallScriptsToDisableOnGrab();
        grabbedScriptsToEnable = wallScriptsToEnableOnGrab();
    }
    SwitchScriptLists(
        onSurface, {grabbedScriptsToDisable, grabbedScriptsToEnable, wallScriptToDisable, wallScriptToEnable,
                    onWallScriptsFinished, currentlyEnablingAndDisablingWallScripts, wallScriptWarning,
                    kDisableOnGrabLead, kEnableOnGrabLead});
}

}  // namespace ch
