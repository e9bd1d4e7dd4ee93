/*
 * Turns attack button presses into numbered steps of a combo. Attacks() picks the state (0 ground,
 * 1 air, 2 crouched), reads the button and hands an accepted press to Attack(), which shows it at
 * once through AdvanceAttack() or just records it for Attacks() to catch up. CrouchAttack() is the
 * crouched way into Attack() and relies on the attackPressed and attackState that Attacks() left
 * behind. A combo counts as ended when currentAttackNumber equals totalAttackNumber.
 */
#include "player_controller/PlayerController.h"

#include <algorithm>

#include "contract/AnimationNames.h"
#include "contract/InputNames.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"

// The movement component's own attack combo: it counts presses, keeps the waits and the combo's time
// limit, and tells the animator which attack to show. Damage and the real fighting are the hero's
// combat components'.

namespace ch {

namespace {

constexpr float kPressMemory = 0.2f;  // s a press waits to be served

}  // namespace

bool PlayerController::attackWaitOver(bool air) const {
    const Attacking::WaitingBeforeAttackingAgain& wait =
        air ? attacking.air.waitingBeforeAttackingAgain : attacking.ground.waitingBeforeAttackingAgain;
    const float timer = air ? waitingBetweenAttacksTimerAir : waitingBetweenAttacksTimerGround;
    // The timer must pass waitingTime, not just reach it, so even a waitingTime of 0 needs one
    // tick.
    if (timer <= wait.waitingTime) return false;
    if (!wait.waitForAnimationToFinish) return true;
    const Animator* a = animatorWithController();
    return !a || !a->getCurrentAnimatorStateInfo(0).isName(AnimStates::Attack);
}

// One attack more: the animator restarts "Attack" and the waits start again. The count never runs
// past the combo (a crouched hero's attacks would otherwise count on for ever).
void PlayerController::AdvanceAttack() {
    currentAttackNumber = std::min(currentAttackNumber + 1, std::max(totalAttackNumber, 0));
    crossFadeAtOnce(AnimStates::Attack);
    waitingBetweenAttacksTimerGround = 0.0f;
    waitingBetweenAttacksTimerAir = 0.0f;
    attackTimer = 0.0f;
}

void PlayerController::Attacks() {
    const FloatList& groundList = attacking.ground.numberAndStrengthOfAttacks;
    const FloatList& airList = attacking.air.numberAndStrengthOfMidAirAttacks;
    // attackState is still the last call's choice here, so a landing ends the combo one call after
    // the state turns 0. A crouched hero counts against the air list.
    if (groundList.empty()) {
        totalAttackNumber = 0;
    } else if (attackState != 0) {
        totalAttackNumber = static_cast<int>(airList.size());
    } else {
        totalAttackNumber = static_cast<int>(groundList.size());
        // Landing after an air attack ends the combo.
        if (attackedInMidAir) currentAttackNumber = attackPressesRemembered = totalAttackNumber;
        attackedInMidAir = false;
    }

    const int previous = attackState;
    if (crouching) {
        attackState = 2;
    } else if (grounded.currentlyGrounded || currentlyOnWall || currentlyClimbingWall || turnBack || back2) {
        attackState = 0;
        // The timer lands exactly on waitingTime, which attackWaitOver() still refuses; the tick
        // near the end of the step takes it past, so from the next step the time no longer blocks
        // a press.
        if (previous == 1)
            waitingBetweenAttacksTimerGround = attacking.ground.waitingBeforeAttackingAgain.waitingTime;
    } else {
        attackState = 1;
        if (previous == 0)
            waitingBetweenAttacksTimerAir = attacking.air.waitingBeforeAttackingAgain.waitingTime;
    }

    const TouchInput& input = world().input();
    // A held crouch key freezes the combo: no press is read and no timer runs.
    if ((input.getKey(kCrouchKeyA) || input.getKey(kCrouchKeyB)) && movement.crouching.allowCrouching) return;

    const bool held = input.getButton(attacking.attackInputButton);
    if (held && !attackButtonPressed) {
        attackPressedTimer = 0.0f;
        attackPressed = attackButtonPressed = canAttack = true;
    } else {
        attackPressedTimer += kStepTimerTick;
        if (!held) attackButtonPressed = false;
    }

    bool serving = false;
    if (attackPressedTimer > kPressMemory) {
        attackPressed = false;
    } else {
        serving = attackPressed && !currentlyOnWall && !currentlyClimbingWall && !turnBack && !back2 &&
                  !crouchCancelsAttack && canCrouchToAction && !crouching;
    }
    // attackPressed stays true after the press is served, so canAttack is what stops one press
    // from attacking again on the following steps.
    if (serving && canAttack) {
        bool attack = false;
        // Where presses are remembered the wait does not refuse them, because Attack() then leaves
        // the showing to the catch-up below.
        if (attackState == 0)
            attack = attackWaitOver(false) || rememberAttackButtonPressesGround;
        else if (attackState == 1)
            attack = (attackWaitOver(true) || rememberAttackButtonPressesAir) &&
                     !(attackedInMidAir && attacking.air.onlyAllowAttackOnceInMidAir);
        if (attack) {
            Attack();
            if (attackState == 1) attackedInMidAir = true;
            canAttack = false;
        }
    } else if (!serving && attackState == 0) {
        canAttack = true;
    }

    // Remembered presses are shown one wait apart; only presses not yet shown are caught up.
    const bool catchUp = (attackState == 0 && rememberAttackButtonPressesGround && attackWaitOver(false)) ||
                         (attackState == 1 && rememberAttackButtonPressesAir && attackWaitOver(true));
    if (catchUp && currentAttackNumber < attackPressesRemembered) AdvanceAttack();

    attackTimer += kStepTimerTick;
    waitingBetweenAttacksTimerGround += kStepTimerTick;
    waitingBetweenAttacksTimerAir += kStepTimerTick;
    const float limit =
        attackState == 1 ? comboTimeLimitAir : (attackState == 0 ? comboTimeLimitGround : 0.0f);
    // Expiry marks the combo as ended instead of clearing it: with 3 attacks both counters become
    // 3, and the next Attack() that finds the wait over restarts them from 0.
    if (limit > 0.0f && attackTimer > limit)
        currentAttackNumber = attackPressesRemembered = totalAttackNumber;

    if (Animator* a = animatorWithController()) {
        a->setFloat(AnimParams::AttackState, static_cast<float>(attackState));
        a->setFloat(AnimParams::AttackNumber, static_cast<float>(currentAttackNumber));
    }
}

void PlayerController::Attack() {
    const bool air = attackState == 1;
    const bool remember = air ? rememberAttackButtonPressesAir : rememberAttackButtonPressesGround;
    if (!crouching) {
        const float limit = air ? comboTimeLimitAir : comboTimeLimitGround;
        // With a limit of 0 or less on the ground or in the air, a press made after the wait
        // starts again at the first attack. Remembered presses made during the wait must not reset
        // the counters, or attacks still to be shown would be lost.
        const bool over = currentAttackNumber == totalAttackNumber || (attackState != 2 && limit <= 0.0f);
        if (over && (!remember || attackWaitOver(air))) currentAttackNumber = attackPressesRemembered = 0;
        if (attackPressesRemembered < totalAttackNumber) attackPressesRemembered += 1;
    }
    if (attackState == 2 || !remember) AdvanceAttack();
}

void PlayerController::CrouchAttack() {
    const bool allowed = movement.crouching.allowCrouching;
    // attackPressed can still be true on later calls; AdvanceAttack() puts attackTimer back to 0,
    // so the same press has to outlast timeLimitBetweenCrouchAttacks before it strikes again.
    if (allowed && crouching && attackPressed && finishedCrouching && attacking.crouch.allowCrouchAttack &&
        attackTimer > attacking.crouch.timeLimitBetweenCrouchAttacks) {
        crouchCancelsAttack = attackFinished = attackFinishedLastUpdate = false;
        if (Animator* a = animatorWithController()) a->setFloat(AnimParams::AttackState, 2.0f);
        Attack();
    }
    // The flags pass the end of an attack along in turn: the attacking call leaves attackFinished
    // true, the next one copies it to attackFinishedLastUpdate, and the one after that may set
    // crouchCancelsAttack, which makes Attacks() refuse presses.
    if ((crouching || canCrouch) && !world().input().getButtonDown(attacking.attackInputButton) &&
        attackFinishedLastUpdate)
        crouchCancelsAttack = true;
    if ((!crouching && !canCrouch) || !allowed) crouchCancelsAttack = false;
    attackFinishedLastUpdate = attackFinished;
    attackFinished = true;
}

}  // namespace ch
