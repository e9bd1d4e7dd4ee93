/*
 * Drives the hero's life cycle and calls the feature steps in a set order. The frame step
 * refreshes the working copies of the tuning records, then handles jumps, crouching and platforms;
 * the physics step walks a table of member functions. Both passes share the component's state
 * fields, and `inWater` decides which parts of each run. Start and the switch callbacks bring that
 * state back to a known condition.
 */
#include "player_controller/PlayerController.h"

#include "hero/CameraController.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/physics/RigidBody.h"

namespace ch {

namespace {

// Needs static lifetime, because the two grab-list accessors return it by reference when no
// profile is in use.
const PlayerController::TextList kNoScripts;

}  // namespace

// One row of the physics table: the step to call and the conditions for passing it over. The
// conditions add up, so a row with both `dry` and `profiles` set needs the hero out of water and a
// climbing profile present.
struct PlayerController::PhysicsStep {
    void (PlayerController::*run)();
    bool dry;            // skipped while in water
    bool profiles;       // skipped while the climbing list is empty
    bool later = false;  // its feature is still to come: kept for its place in the order, never run
};

namespace {
constexpr bool kLater = true;
}  // namespace

// The order is fixed: every step reads what the steps before it wrote in the same pass. The steps
// marked `kLater` are those of the features still to come (splashes); what runs is the rest.
const PlayerController::PhysicsStep PlayerController::kPhysicsSteps[] = {
    {&PlayerController::ChangeColliderHeightForCrouch, true, false},
    {&PlayerController::RecomputeProbeMasks, false, false},
    {&PlayerController::GettingClimbingValues, false, true},
    {&PlayerController::CountContactFreeStep, false, false},
    {&PlayerController::AvoidSlidingWhileClimbing, true, false},
    {&PlayerController::MovingPlatformParenting, true, false},
    {&PlayerController::Attacks, true, false},
    {&PlayerController::GettingRotationDirection, true, false},
    {&PlayerController::CheckRBForUseGravity, false, false},
    {&PlayerController::SplashCheck, false, false, kLater},
    {&PlayerController::UpdateWaterContact, false, false},
    {&PlayerController::CheckIfWallJumpIsPossible, true, false},
    {&PlayerController::DirectionOfWallJump, true, false},
    {&PlayerController::PerformWallJump, true, false},
    {&PlayerController::CheckForWallRigidbody, true, false},
    {&PlayerController::KeepRigidbodyFromStickingToWall, true, false},
    {&PlayerController::CheckIfPlayerCanClimb, true, true},
    {&PlayerController::ClimbingWall, true, true},
    {&PlayerController::JumpOffOfClimb, true, true},
    {&PlayerController::ClimbableObjectEdgeDetection, true, true},
    {&PlayerController::PullingUpClimbableObject, true, true},
    {&PlayerController::AnimatingClimbing, true, true},
    {&PlayerController::RotatePlayer, true, false},
    {&PlayerController::SettingPlayerSpeed, true, false},
    {&PlayerController::DetermineGroundedState, true, false},
    {&PlayerController::GettingGroundAndSlopeAngles, true, false},
    {&PlayerController::GettingMovementDirection, true, false},
    {&PlayerController::LockAxisForSideScrolling, false, false},
    {&PlayerController::SlopeSliding, true, false},
    {&PlayerController::PreventBouncing, true, false},
    {&PlayerController::ApplyGravity, true, false},
    {&PlayerController::MovePlayer, true, false},
    {&PlayerController::AvoidFallingWhileClimbing, true, false},
    {&PlayerController::CrouchAttack, true, false},
    {&PlayerController::SwitchingToFirstPersonMode, false, false},
    {&PlayerController::Swim, false, false},
};

const PlayerController::TextList& PlayerController::wallScriptsToEnableOnGrab() const {
    const Climbing* profile = activeProfile();
    return profile ? profile->scriptsToEnableOnGrab : kNoScripts;
}

const PlayerController::TextList& PlayerController::wallScriptsToDisableOnGrab() const {
    const Climbing* profile = activeProfile();
    return profile ? profile->scriptsToDisableOnGrab : kNoScripts;
}

// ---------------------------------------------------------------------------------------------------
// Engine-called steps.

void PlayerController::onStart() {
    PickBody();
    // Must come before the assignments below, so that the resets it triggers cannot overwrite
    // them.
    StartUp();
    // The first attack needs no wait.
    waitingBetweenAttacksTimerGround = attacking.ground.waitingBeforeAttackingAgain.waitingTime;
    waitingBetweenAttacksTimerAir = attacking.air.waitingBeforeAttackingAgain.waitingTime;
    FirstPersonStart();
    yRotMinLimit = static_cast<float>(swimming.yIdleRotationMinLimit);
    yRotMaxLimit = static_cast<float>(swimming.yIdleRotationMaxLimit);
    // On a wall, on a climb or in water, gravity is recorded as off whatever the body's own flag
    // says.
    const bool held = currentlyOnWall || currentlyClimbingWall || turnBack || back2 || inWater;
    rbUsesGravity = rigidBodyInUse() && rigidBody->useGravity() && !held;
    playerUsesCC = characterBodyInUse();
}

void PlayerController::StartUp() {
    // Switching off and on again runs both reset callbacks, so a new hero starts from the same
    // state as one handed back by another component.
    setEnabled(false);
    setEnabled(true);
}

void PlayerController::onFrame() {
    PickBody();
    // Runs before the working copies are refreshed: a wall-jump flight that ends here gets its
    // mid-air speed multiple back in the same frame.
    LevelAfterWallJump();
    BuildSubVector();
    ServeBoostRequests();
    RefreshWorkingCopies();
    RefreshFeetPoint();
    DrawWallJumpDetectors();
    DrawClimbingDetectors();
    FetchAnimator();
    // In water the frame ends here. The copies, feet point and animator above stay current, while
    // jumping, crouching and platform detaching wait until the hero is out.
    if (inWater) return;
    CheckHeadHit();
    // Counted anew each dry frame, since the jump list is shared and can change length;
    // onSwitchOff also uses the last count.
    totalJumpNumber = static_cast<int>(jumpsToPerform().size());
    JumpChainAndLanding();
    CrouchToggle();
    PlatformDetach();
}

void PlayerController::onPhysicsStep() {
    for (const PhysicsStep& step : kPhysicsSteps) {
        // Gates are read when the step is reached: an earlier step of this pass may have changed them.
        if (step.later || (step.dry && inWater)) continue;
        // GettingClimbingValues has only this gate, so the climbing copies are refreshed in water
        // too; CheckIfPlayerCanClimb has both gates and waits for dry land.
        if (step.profiles && !hasClimbingProfile()) continue;
        (this->*step.run)();
    }
}

void PlayerController::onLateFrame() {
    FirstPersonLateStep();
}

void PlayerController::onSwitchOff() {
    // A rigid body would otherwise coast on at its last velocity while the controller is off.
    if (rigidBodyInUse()) stopRigidBody();

    inMidAirFromJump = false;
    jumpEnabled = false;
    jumpPossible = false;
    // The one jump flag reset to true: the double jump is available again after a hand-over.
    doubleJumpPossible = true;

    inMidAirFromWallJump = false;
    // Only the vertical part is cleared here; x and z keep their last values, while `moveSpeed`
    // goes to 0 below.
    moveDirection.y = 0.0f;
    currentJumpNumber = totalJumpNumber;  // the next ground jump starts a new chain
    moveSpeed = 0.0f;
    jumpPressed = false;

    // A wall hang, climb or turn-back in progress is abandoned rather than resumed, so the hero
    // has to find the wall again after being switched on.
    middleWallJumpable = false;
    leftWallJumpable = false;
    rightWallJumpable = false;
    currentlyOnWall = false;
    currentlyClimbingWall = false;
    turnBack = false;
    back2 = false;
    canCrouch = false;
    crouching = false;

    swimDirection = Vector3::zero();
    swimmingMovementSpeed = 0.0f;
    submergedEnough = false;
    inWater = false;
    // True here means nothing is waiting to be handed over, which matches the zeroed swimming
    // direction and speed.
    swimmingMovementTransferred = true;
    enabledLastUpdate = false;

    slidingVector = Vector3::zero();
    slideMovement = Vector3::zero();
}

void PlayerController::onSwitchOn() {
    // The water state is cleared again because these public fields can be written while the
    // component is off. The two water timers are set here only, not in onSwitchOff.
    swimDirection = Vector3::zero();
    swimmingMovementSpeed = 0.0f;
    swimmingMovementTransferred = true;
    noCollisionWithWaterTimer = 5.0f;  // no recent water contact
    // UpdateWaterContact takes any value below 5 as contact, so exactly 5 already reads as dry.
    noCollisionWithWaterSplashTimer = 5.0f;
    submergedEnough = false;
    inWater = false;
    jumpPressed = false;
}

// ---------------------------------------------------------------------------------------------------
// Frame-step parts of our own.

void PlayerController::LevelAfterWallJump() {
    // The flag acts as a latch: clear on the wall, set once the flight has had five contact-free
    // physics steps. Without that delay, touching the wall just left would end the flight at once.
    // With the counter at 4 nothing happens, at 5 the latch sets, and the next contact brings the
    // counter below 5 and ends the flight.
    if (currentlyOnWall)
        jumpedOffWallForWallJump = false;
    else if (inMidAirFromWallJump && noCollisionTimer >= 5.0f)
        jumpedOffWallForWallJump = true;
    // The flight ends at the first contact after it has been free of everything for five steps.
    if (jumpedOffWallForWallJump && noCollisionTimer < 5.0f && inMidAirFromWallJump) {
        levelBody();
        // Keeps this block from running again next frame, as the latch itself is not cleared here.
        inMidAirFromWallJump = false;
    }
}

void PlayerController::BuildSubVector() {
    const TouchInput& input = world().input();
    const float horizontal = input.getAxis(InputAxes::Horizontal);
    const float vertical = input.getAxis(InputAxes::Vertical);
    if (horizontal == 0.0f && vertical == 0.0f) {
        moveDirection2 = Vector3::zero();
        return;
    }
    // The move follows the body's forward axis only. With `forwardSpeed` 6, pushing forward gives
    // 6, while pulling back, or sideways input alone, gives -3.
    const float factor = vertical > 0.0f ? 1.0f : -0.5f;
    moveDirection2 = transform().forward() * (movement.forwardSpeed * factor);
}

// Each request is cleared once served, so one write gives one boost. If both are set in the same
// frame, both run and the drag comes last.
void PlayerController::ServeBoostRequests() {
    if (Extra_Jump) {
        Web_Zip_Jump();
        Extra_Jump = false;
    }
    if (webDragJump) {
        Web_Dragged_Jump();
        webDragJump = false;
    }
}

void PlayerController::RefreshWorkingCopies() {
    const Vector3 up = transform().up();

    // This offset follows the body's own up axis and tilts with it, whereas
    // `maxGroundedDistanceDown` below always points down in the world.
    maxGroundedHeight2 = up * grounded.maxGroundedHeight;
    maxGroundedRadius2 = grounded.maxGroundedRadius - 0.0075f;
    maxGroundedDistance2 = grounded.maxGroundedDistance;
    maxGroundedDistanceDown = Vector3::down() * grounded.maxGroundedDistance;

    forwardSpeed2 = movement.forwardSpeed;
    sideSpeed2 = movement.sideSpeed;
    backSpeed2 = movement.backSpeed;
    // Zero during a wall-jump flight, so the ordinary mid-air multiple has no effect until
    // LevelAfterWallJump or another step ends the flight.
    midAirMovementSpeedMultiple2 = inMidAirFromWallJump ? 0.0f : movement.midAirMovementSpeedMultiple;
    acceleration2 = movement.acceleration;
    slopeSlideSpeed2 = movement.slopeSlideSpeed;

    allowDoubleJump2 = jumping.allowDoubleJump;
    doubleJumpPerformableIfInMidAirInGeneral2 = jumping.doubleJumpPerformableIfInMidAirInGeneral;
    doubleJumpHeight2 = jumping.doubleJumpHeight;
    timeLimitBetweenJumps2 = jumping.timeLimitBetweenJumps;
    maxFallingSpeed2 = jumping.maxFallingSpeed;
    jumpLandingEffect2 = jumping.jumpLandingEffect;
    doubleJumpEffect2 = jumping.doubleJumpEffect;

    spaceOnWallNeededToWallJumpUpAmount2 = up * wallJumping.spaceOnWallNeededToWallJumpUpAmount;
    spaceOnWallNeededToWallJumpHeight2 = wallJumping.spaceOnWallNeededToWallJumpHeight;
    spaceOnWallNeededToWallJumpWidth2 = wallJumping.spaceOnWallNeededToWallJumpWidth;
    spaceOnWallNeededToWallJumpLength2 = wallJumping.spaceOnWallNeededToWallJumpLength - 0.5f;
    spaceBelowNeededToWallJump2 = up * wallJumping.spaceBelowNeededToWallJump;

    // Any state but 0 takes the mid-air list, so crouch attacks (state 2) use it as well as air
    // attacks.
    attacksToPerform = attackState != 0 ? attacking.air.numberAndStrengthOfMidAirAttacks
                                        : attacking.ground.numberAndStrengthOfAttacks;
    comboTimeLimitGround = attacking.ground.comboTimeLimit;
    comboTimeLimitAir = attacking.air.comboTimeLimit;
    rememberAttackButtonPressesGround = attacking.ground.rememberAttackButtonPresses;
    rememberAttackButtonPressesAir = attacking.air.rememberAttackButtonPresses;

    allowMovingPlatformSupport = movingPlatforms.allowMovingPlatformSupport;
    movingPlatformTag = movingPlatforms.movingPlatformTag;

    jumpInHeight2 = swimming.jumpInHeight * 0.5f;
    // A setting of 2.8 gives (2.8 - 0.8) * 0.5 = 1; settings under 0.8 come out negative.
    jumpOutHeight2 = (swimming.jumpOutHeight - 0.8f) * 0.5f;
    swimScriptsToEnableOnEnter = swimming.scriptsToEnableOnEnter;
    swimScriptsToDisableOnEnter = swimming.scriptsToDisableOnEnter;
}

void PlayerController::RefreshFeetPoint() {
    pos = transform().position();
    // The height comes from the collider, not the body's origin, so it follows a change of
    // collider height: a bottom at 2.0 gives 2.1.
    pos.y = colliderBottomHeight() + 0.1f;
}

void PlayerController::FetchAnimator() {
    // When the lookup finds nothing, the earlier reference is left as it was.
    if (Animator* found = object().getComponent<Animator>()) animator = found;
}

Animator* PlayerController::animatorWithController() const {
    // An animator without a controller is reported as null too, so callers have a single test to
    // make.
    Animator* a = animator.get();
    return a && a->hasController() ? a : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Physics-step parts of our own.

void PlayerController::RecomputeProbeMasks() {
    // Derived anew in each physics step because `collisionLayers` is public and may change; steps
    // later in the table then see a matching pair of masks.
    noWaterCollisionLayers = collisionLayers.without(Layers::Water);
}

void PlayerController::CountContactFreeStep() {
    // Counts in water too, as its row is not `dry`. LevelAfterWallJump relies on this counter to
    // tell a real landing from the wall just left.
    noCollisionTimer += 1.0f;
}

void PlayerController::UpdateWaterContact() {
    // At 0.2 per physics step, a timer restarted at 0 stays below 5 for about 25 steps, so short
    // gaps in contact do not count as leaving the water.
    collidingWithWater = noCollisionWithWaterSplashTimer < 5.0f;
    ranThroughUpdateCount += 1.0f;
}

}  // namespace ch
