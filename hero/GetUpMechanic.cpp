/*
 * Times falls and plays out the squash that follows a long one. FallTimer measures the air time,
 * grades it and sets squashed shortly after touchdown; Squash reacts in the next frame with
 * damage, freeze and the GetUp routine. GetUp clears squashed at its end, and Squash then lifts
 * the freeze.
 */
#include "hero/GetUpMechanic.h"

#include <string>

#include "contract/AnimationNames.h"
#include "hero/FreezePlayer.h"
#include "hero/GroundDetection.h"
#include "hero/PlayerStatus.h"
#include "hero/PropSwingMechanics.h"
#include "hero/WebMechanics.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/present/AudioSource.h"
#include "player_controller/PlayerController.h"

namespace ch {

float GetUpMechanic::squashDamage(int heightIntensity) {
    switch (heightIntensity) {
        case 1:
            return 40.0f;
        case 2:
            return 50.0f;
        case 3:
            return 80.0f;
        default:
            return 100.0f;
    }
}

void GetUpMechanic::onFrame() {
    Squash();
    FallTimer(world().deltaTime());
}

void GetUpMechanic::Squash() {
    SceneObject& hero = object();
    auto* freeze = hero.getComponent<FreezePlayer>();
    auto* animator = hero.getComponent<Animator>();
    if (!squashed) {
        if (!unFreezePlayer) {
            // Runs once per release. It also stops a get-up still under way if squashed was
            // cleared from outside the routine.
            unFreezePlayer = true;
            if (freeze) freeze->playerFrozen = false;
            stopGetUp();
        }
        damagePlayer = false;
        freezePlayer = false;
        return;
    }
    auto* status = hero.getComponent<PlayerStatus>();
    // Damage, sound and freeze happen once per squash; the latch is released only when squashed is
    // false again.
    if (!damagePlayer) {
        damagePlayer = true;
        if (squashedSound) squashedSound->play();
        if (freeze) freeze->playerFrozen = true;
        if (status) status->health -= squashDamage(heightIntensity);
        if (heightIntensity >= 4 && boneCrackSound) boneCrackSound->play();
        if (animator) animator->setFloat(AnimParams::Speed, 0.0f);
    }
    // Checked every frame, so a death during the get-up also stops the routine. squashed then
    // stays set, which keeps the hero down and frozen.
    if (status && status->dead) {
        stopGetUp();
        freezePlayer = false;
        if (!playDeadAnim) {
            playDeadAnim = true;
            if (animator) animator->play(AnimStates::Squashed);
        }
    } else if (!freezePlayer) {
        freezePlayer = true;
        stopGetUp();
        startSquashedTime = startRoutine(GetUp());
    }
    unFreezePlayer = false;
}

void GetUpMechanic::stopGetUp() {
    // An id of 0 means that no routine is running.
    if (startSquashedTime == 0) return;
    stopRoutine(startSquashedTime);
    startSquashedTime = 0;
}

Routine GetUpMechanic::GetUp() {
    if (auto* animator = object().getComponent<Animator>()) animator->play(AnimStates::Squashed);
    co_await seconds(kLieTime);
    if (auto* animator = object().getComponent<Animator>()) animator->play(AnimStates::SquashedGetUp);
    co_await seconds(kGetUpTime);
    squashed = false;
    // Forgetting the id keeps stopGetUp from stopping a routine that has already finished.
    startSquashedTime = 0;
}

bool GetUpMechanic::fallResetting() const {
    const SceneObject& hero = object();
    const auto* web = hero.getComponent<WebMechanics>();
    if (web && (web->Webbing || web->Web_Zipped)) return true;
    if (const auto* animator = hero.getComponent<Animator>()) {
        const std::string state = animator->getCurrentAnimatorStateInfo(0).name;
        if (state == AnimStates::SideRunLeft || state == AnimStates::SideRunRight) return true;
    }
    const auto* controller = hero.getComponent<PlayerController>();
    if (controller && controller->currentlyClimbingWall) return true;
    const auto* pole = hero.getComponent<PropSwingMechanics>();
    return pole && pole->Prop_Swinging;
}

void GetUpMechanic::FallTimer(float dt) {
    const auto* web = object().getComponent<WebMechanics>();
    const bool doubleJumped = web && web->Double_Jumped;
    // Resets only in the frame the double jump begins. Resetting for as long as Double_Jumped is
    // set would hold the timer at zero for that whole time.
    if (doubleJumped && !doubleJumpFall) {
        fallTime = 0.0f;
        squashReady = false;
    }
    doubleJumpFall = doubleJumped;
    if (fallResetting()) {
        fallTime = 0.0f;
        squashReady = false;
    }
    if (!secondaryGroundDetector) return;
    if (secondaryGroundDetector->isGrounded) {
        if (squashReady) {
            // The 0.05 s delay runs only on the ground. Lifting off again refills it but keeps
            // squashReady, so a short bounce merely postpones the squash to the next touchdown.
            startSquash -= dt;
            if (startSquash <= 0.0f) {
                squashed = true;
                squashReady = false;
            }
        }
        fallTime = 0.0f;
        return;
    }
    fallTime += dt;
    startSquash = kStartSquash;
    if (fallTime > kSquashFallTime) {
        squashReady = true;
        // Regraded every frame of the fall, and kept after touchdown when fallTime is zeroed. A
        // fall of 5 s is above 4.5 but not above 5.5, so it is class 2 and costs 50 health.
        heightIntensity = fallTime <= kClass2FallTime   ? 1
                          : fallTime <= kClass3FallTime ? 2
                          : fallTime <= kClass4FallTime ? 3
                                                        : 4;
    }
}

}  // namespace ch
