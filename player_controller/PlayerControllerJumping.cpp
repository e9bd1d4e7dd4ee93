#include "player_controller/PlayerController.h"

#include "contract/AnimationNames.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"

// The jump chain, the double jump and the two web boosts. Their counters gain a fixed 0.02 per frame
// step, so they assume frames of 1/60 s or longer.

namespace ch {

namespace {

constexpr const char* kJumpButton = InputButtons::Jump;
/// Step-timer s a "Jump" release is remembered: ten more frame steps.
constexpr float kReleaseMemory = 0.2f;
/// Step-timer s after which a take-off still on the ground ends: six frame steps.
constexpr float kStuckTakeOff = 0.1f;
/// m below the feet that must be clear of ground for a double jump while falling.
constexpr float kDoubleJumpClearance = 0.5f;

}  // namespace

void PlayerController::CheckHeadHit() {
    if (characterBodyInUse()) {
        // The body is asked to rise but does not: something is over its head.
        const float rise = bodyVelocity().y;
        headHit = rise < 0.5f && moveDirection.y > 0.5f && !grounded.currentlyGrounded;
        yVel = rise;
    } else if (rigidBodyInUse()) {
        const float height = transform().position().y;
        const float rise = bodyVelocity().y;
        // A contact this pass whose normal points down (a ceiling) or is walkable, not a wall.
        const bool ceilingContact = collisionSlopeAngle > 91.0f || collisionSlopeAngle < slopeLimit;
        headHit = yPos == height && rise + 0.1f > yVel && !jumpPerformed && noCollisionTimer == 0.0f &&
                  !sliding && moveDirection.y > 0.0f && !grounded.currentlyGrounded && ceilingContact;
        yPos = height;
        yVel = rise;
    }
}

void PlayerController::JumpChainAndLanding() {
    const TouchInput& input = world().input();
    const bool onGround = grounded.currentlyGrounded;

    // The release is remembered, so one made just before touching down still jumps on landing.
    if (input.getButtonUp(kJumpButton)) {
        jumpPressedTimer = 0.0f;
        jumpPressed = true;
    } else {
        jumpPressedTimer += kStepTimerTick;
        if (jumpPressedTimer > kReleaseMemory) jumpPressed = false;
    }

    if (onGround) {
        const bool steep = raycastSlopeAngle > slopeLimit;
        const bool facingAllows =
            uphill ? jumping.allowJumpWhenSlidingFacingUphill : jumping.allowJumpWhenSlidingFacingDownhill;
        const bool slopeAllows = !steep || facingAllows || inBetweenSlidableSurfaces;
        if (jumpPressed && jumpPossible && jumpEnabled && !jumpPerformed && !onWallLastUpdate &&
            totalJumpNumber >= 1 && slopeAllows && canCrouchToAction)
            Jump();
        doubleJumpPossible = true;
    }

    bool pressOwnedByWall = false;
    if (input.getButtonDown(kJumpButton) && doubleJumpPossible && allowDoubleJump2 && jumpEnabled &&
        !onGround && (doubleJumpPerformableIfInMidAirInGeneral2 || inMidAirFromJump) &&
        (jumping.doubleJumpPerformableOutOfWallJump || !inMidAirFromWallJump)) {
        if (currentlyOnWall) {
            // The wall jump takes this press.
            jumpEnabled = true;
            onWallLastUpdate = true;
            pressOwnedByWall = true;
        } else if (!currentlyClimbingWall && !onWallLastUpdate && canCrouchToAction) {
            // Falling onto solid ground close below gets no double jump; a trigger there does not count.
            const bool clearBelow =
                moveDirection.y >= 0.0f || !solidBelow(pos, kDoubleJumpClearance, noWaterCollisionLayers);
            if (clearBelow) {
                DoubleJump();
                doubleJumpPossible = false;
                jumpPressed = false;
            }
        }
    }
    if (!pressOwnedByWall) {
        jumpEnabled = true;
        onWallLastUpdate = currentlyOnWall || currentlyClimbingWall || turnBack || back2;
    }

    jumpPerformedTime = jumpPerformed ? jumpPerformedTime + kStepTimerTick : 0.0f;

    // The chain timer runs from the landing; it is held while the hero is in the air.
    if (!inMidAirFromJump) {
        jumpTimer += kStepTimerTick;
    } else if (onGround && !jumpPerformed) {
        SpawnLandingEffect();
        if (Animator* a = animatorWithController()) a->crossFade(AnimStates::Movement, 0.2f);
        inMidAirFromJump = false;
        jumpTimer += kStepTimerTick;
    } else if (onGround && jumpTimer == 0.0f && jumpPerformedTime > kStuckTakeOff) {
        SpawnLandingEffect();
        jumpPerformed = false;
        inMidAirFromJump = false;
        jumpTimer += kStepTimerTick;
    }

    if (timeLimitBetweenJumps2 > 0.0f && jumpTimer > timeLimitBetweenJumps2)
        currentJumpNumber = totalJumpNumber;
    if (Animator* a = animatorWithController())
        a->setFloat(AnimParams::JumpNumber, static_cast<float>(currentJumpNumber));
    if (!onGround || headHit) jumpPerformed = false;
}

void PlayerController::Jump() {
    // Other features call this directly, so an empty list is checked here and not only by the frame
    // step: without jumps there is no take-off.
    const FloatList& jumps = jumpsToPerform();
    const int count = static_cast<int>(jumps.size());
    if (count < 1) return;

    canCrouch = false;
    crouching = false;
    jumpPerformed = true;
    // A chain number at or past the end (the list may have shrunk) starts a new chain.
    if (currentJumpNumber >= count || currentJumpNumber < 0 || timeLimitBetweenJumps2 <= 0.0f ||
        (jumping.doNotIncreaseJumpNumberWhenSliding && sliding))
        currentJumpNumber = 0;
    currentJumpNumber += 1;
    PlayAtOnce(AnimStates::Jump);
    jumpTimer = 0.0f;
    moveDirection.y = jumps[static_cast<size_t>(currentJumpNumber - 1)];
    inMidAirFromJump = true;
    jumpPressed = false;
}

void PlayerController::DoubleJump() {
    Boost(doubleJumpHeight2);
    PlayAtOnce(AnimStates::DoubleJump);
}

void PlayerController::Web_Zip_Jump() {
    Boost(kZipBoostSpeed);
}

void PlayerController::Web_Dragged_Jump() {
    Boost(kDragBoostSpeed);
}

// The boosts launch from anywhere (ground, air, wall) and leave the double jump available. The launch
// leaves the ground at once: the grounded state of the last physics step would otherwise count as a
// landing (or a ground jump) in the same frame step; the probes decide again in the next physics step.
void PlayerController::Boost(float verticalSpeed) {
    inMidAirFromJump = true;
    grounded.currentlyGrounded = false;
    if (inMidAirFromWallJump) {
        levelBody();
        inMidAirFromWallJump = false;
    }
    moveDirection.y = verticalSpeed;
    launchBody();
    if (const SceneObject* effect = doubleJumpEffect2.get())
        world().spawn(*effect, transform().position() + Vector3::up() * 0.2f, effect->transform().rotation());
}

// The jump states start over at once; not on the way out of the water, which plays its own.
void PlayerController::PlayAtOnce(const char* state) {
    if (outOfWaterTimer <= 0.0f) return;
    crossFadeAtOnce(state);
}

void PlayerController::SpawnLandingEffect() {
    if (const SceneObject* effect = jumpLandingEffect2.get())
        world().spawn(*effect, transform().position() + Vector3::up() * 0.05f,
                      effect->transform().rotation());
}

}  // namespace ch
