/*
 * Turns the stick into a facing, a speed, a move vector and at last a body move. The stages talk
 * through members: directionVector gates turning, speed and direction, bodyRotation carries the
 * wanted yaw into the ground direction, and moveDirection goes through the axis locks to
 * MovePlayer. One value runs the other way, since GettingMovementDirection sets the turn rate that
 * TurnBody reads. Character and rigid bodies share everything up to MovePlayer, which then picks
 * the move for the kind in use.
 */
#include "player_controller/PlayerController.h"

#include <array>
#include <cmath>

#include "contract/AnimationNames.h"
#include "hero/EnemyDetection.h"
#include "hero/FightMechanics.h"
#include "hero/SimpleGroundDetection.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"

// Locomotion: the stick as a direction, turning, speed, the move direction, axis locks and the move.

namespace ch {

// Fight lock-on: the hero attacks a found enemy. Without the fight sensor (or without the combat
// component) there is nothing to lock on to.
bool PlayerController::fightLockOn() const {
    const FightMechanics* fight = object().getComponent<FightMechanics>();
    if (!fight || !(fight->fighting || fight->swordFighting)) return false;
    const EnemyDetection* detector = enemyDetectorScript.get();
    return detector && detector->enemyFound;
}

// Fight hold: the walk is held while the hero fights on the ground. Without the ground sensor the hero
// is never held.
bool PlayerController::fightHold() const {
    const SimpleGroundDetection* ground = fightGroundDetection.get();
    if (!ground || !ground->isGrounded) return false;
    const EnemyDetection* detector = enemyDetectorScript.get();
    // moveForward counts too: MovePlayer already moves the body by the lunge then, and the walk
    // would be added on top.
    return moveForward || (detector && detector->playerFighting);
}

// A zero directionVector is how the later stages recognise a centred stick. During lock-on the
// sideways axis is dropped, so a purely sideways push counts as no stick at all.
void PlayerController::GettingRotationDirection() {
    const TouchInput& input = world().input();
    const float horizontal = fightLockOn() ? 0.0f : input.getAxis(InputAxes::Horizontal);
    directionVector = Vector3(horizontal, 0.0f, input.getAxis(InputAxes::Vertical));
    const float length = directionVector.magnitude();
    // Leaves the zero vector in place and keeps the division below from dividing by zero.
    if (length <= 0.0f) return;
    // Response curve: a half-pushed stick gives a quarter of the full direction.
    const float reach = std::min(1.0f, length);
    // Example: (0.3, 0, 0.4) has length 0.5 and becomes (0.15, 0, 0.2), length 0.25. A corner push
    // of (1, 0, 1) is capped at length 1 and becomes about (0.707, 0, 0.707).
    directionVector = directionVector / length * (reach * reach);
}

namespace {

// The locked-line yaws lie a thousandth of a degree off the axis, to the side the hero turns in from.
float offAxis(float yaw, bool firstSide, bool rotateInwards) {
    // Exactly opposite facings have no shorter way round. With rotateInwards the ends at 90 and
    // -90 become 90.001 and -90.001, so the shorter arc runs through 180 both ways; without it
    // they become 89.999 and -89.999 and it runs through 0.
    return yaw + (firstSide == rotateInwards ? 0.001f : -0.001f);
}

}  // namespace

// Without a camera the yaw is 0, so stick directions are then taken along the world axes.
float PlayerController::cameraYaw() const {
    const SceneObject* camera = playerCamera.get();
    return camera ? camera->transform().eulerAngles().y : 0.0f;
}

// Counts only a camera parented directly to the hero's transform; one hung deeper in the rig does
// not match.
bool PlayerController::cameraOnHero() const {
    const SceneObject* camera = playerCamera.get();
    return camera && camera->transform().parent() == &transform();
}

// On a wall or in a wall-jump flight with one lock, the body faces along the locked line from the side
// it already faces.
void PlayerController::FaceAlongLockedLine() {
    const Movement::SideScrolling& scroll = movement.sideScrolling;
    float yaw = transform().eulerAngles().y;
    // Brings 0..360 angles to -180..180, so that the sign tells the side: 270 becomes -90.
    if (yaw > 180.0f) yaw -= 360.0f;
    const bool firstSide = scroll.lockMovementOnXAxis ? yaw >= 90.0f : yaw >= 0.0f;
    const float axis =
        scroll.lockMovementOnXAxis ? (firstSide ? 180.0f : 0.0f) : (firstSide ? 90.0f : -90.0f);
    const float side = scroll.lockMovementOnXAxis ? (firstSide ? -1.0f : 1.0f) : (firstSide ? 1.0f : -1.0f);
    horizontalValue = side;
    swimHorizontalValue = side;
    bodyRotation = offAxis(axis, firstSide, scroll.rotateInwards);
}

// Works from the last side pushed, not the present stick, so the facing holds after the stick is
// let go. Example with the Z lock: a push to the left leaves horizontalValue at -1 and gives -90,
// and flipAxisRotation turns that into 90.
float PlayerController::LockedLineYaw() const {
    const Movement::SideScrolling& scroll = movement.sideScrolling;
    const bool towardPositive = horizontalValue == 1.0f;
    float axis =
        scroll.lockMovementOnXAxis ? (towardPositive ? 180.0f : 0.0f) : (towardPositive ? 90.0f : -90.0f);
    if (scroll.flipAxisRotation) axis += 180.0f;
    return offAxis(axis, towardPositive, scroll.rotateInwards);
}

// Covers a fraction of the remaining angle per call, so the turn slows as it nears bodyRotation: a
// rotationSpeed2 of 6 at a dt of 1/60 s covers a tenth. A rate of 0, as set for lock-on on the
// ground, leaves the body as it is.
void PlayerController::TurnBody(float horizontal, float vertical) {
    const Movement::SideScrolling& scroll = movement.sideScrolling;
    const Movement::FirstPerson& fp = movement.firstPerson;
    const float dt = world().deltaTime();
    float factor = rotationSpeed2 * dt;
    if (inMidAirFromWallJump && !scroll.lockMovementOnXAxis && !scroll.lockMovementOnZAxis) {
        factor *= wallJumping.rotationSpeedMultiple;
    } else if (!inMidAirFromWallJump) {
        // First person and a camera carried by the hero decide the facing themselves.
        const bool walkingBack = fp.walkBackwardsWhenDownKeyIsPressed && vertical < 0.0f &&
                                 horizontal == 0.0f && inFirstPersonMode;
        if (walkingBack || cameraOnHero() || (fp.onlyRotateWithCamera && inFirstPersonMode)) return;
    }
    const Quaternion target = Quaternion::Euler(0.0f, bodyRotation, 0.0f);
    const Quaternion turned = Quaternion::Slerp(transform().rotation(), target, factor);
    // A non-finite rotation is dropped, because once stored it would spread into each direction
    // later taken from the transform.
    if (turned.isFinite()) transform().setRotation(turned);
}

void PlayerController::FaceCameraInFirstPerson() {
    if (cameraTurnsBody()) transform().setRotation(Quaternion::Euler(0.0f, cameraYaw(), 0.0f));
    enabledLastUpdate = true;
}

void PlayerController::RotatePlayer() {
    const Movement::SideScrolling& scroll = movement.sideScrolling;
    const bool anyLock = scroll.lockMovementOnXAxis || scroll.lockMovementOnZAxis;
    const bool singleLock = scroll.lockMovementOnXAxis != scroll.lockMovementOnZAxis;
    // With an axis lock a centred stick does not stop here, so the turn along the locked line can
    // finish. Otherwise the speed build-up starts again from 0.
    if ((directionVector == Vector3::zero() && !anyLock) || currentlyClimbingWall || turnBack || back2) {
        accelerationRate = 0.0f;
        FaceCameraInFirstPerson();
        return;
    }

    const TouchInput& input = world().input();
    const float horizontal = input.getAxis(InputAxes::Horizontal);
    const float vertical = input.getAxis(InputAxes::Vertical);
    // Horizontal goes first so that the angle is a yaw: up is 0, right is 90, down is 180. With
    // the camera at yaw 30, a push to the right asks for 120.
    myAngle = std::atan2(fightLockOn() ? 0.0f : horizontal, vertical) * Mathf::Rad2Deg;

    if (currentlyOnWall || inMidAirFromWallJump) {
        if (singleLock) FaceAlongLockedLine();
    } else if (horizontal != 0.0f) {
        horizontalValue = horizontal > 0.0f ? 1.0f : -1.0f;
        swimHorizontalValue = horizontalValue;
    }

    if (!currentlyOnWall) {
        bodyRotation = singleLock ? LockedLineYaw() : myAngle + cameraYaw();
        TurnBody(horizontal, vertical);
        // Grows by a fixed step per call, whatever the frame time: an acceleration2 of 5 adds
        // 0.05, so the full rate takes about 20 calls.
        accelerationRate = accelerationRate < 1.0f ? accelerationRate + acceleration2 * 0.01f : 1.0f;
    }
    // Comes after TurnBody so that, where the camera turns the body, its yaw replaces the eased
    // one.
    FaceCameraInFirstPerson();
}

void PlayerController::SettingPlayerSpeed() {
    const TouchInput& input = world().input();
    const Movement::Running& run = movement.running;
    const Movement::SideScrolling& scroll = movement.sideScrolling;
    const float dt = world().deltaTime();

    // The run input may be set up as a button or as an axis; an axis counts as held at any value
    // but 0.
    const bool runHeld = input.getButton(run.runInputButton) || input.getAxis(run.runInputButton) != 0.0f;
    runSpeedMultiplier = run.useRunningButton && runHeld ? run.runSpeedMultiple : 1.0f;

    const float rawH = std::fabs(input.getAxisRaw(InputAxes::Horizontal));
    const float rawV = std::fabs(input.getAxisRaw(InputAxes::Vertical));
    // h and v are blend weights whose targets add up to 1 outside lock-on: a pure sideways push
    // aims at 1 and 0, a full diagonal at 0.5 each. A side speed of 4 and a forward speed of 6
    // thus settle at 5 on the diagonal, not 10.
    h = fightLockOn() ? 0.0f : Mathf::Lerp(h, (rawH - rawV + 1.0f) * 0.5f, dt * 8.0f);
    v = Mathf::Lerp(v, (rawV - rawH + 1.0f) * 0.5f, dt * 8.0f);

    // With the stick centred moveSpeed is left alone here; GettingMovementDirection brings it
    // down.
    if (directionVector != Vector3::zero()) {
        float target = 0.0f;
        // Only the sideways axis drives the hero along a locked line, so pushing straight up or
        // down aims at speed 0.
        if (scroll.lockMovementOnXAxis || scroll.lockMovementOnZAxis)
            target = rawH * scroll.movementSpeedIfAxisLocked;
        else
            target = h * sideSpeed2 +
                     v * (input.getAxis(InputAxes::Vertical) >= 0.0f ? forwardSpeed2 : backSpeed2);
        if (crouching) target *= movement.crouching.crouchMovementSpeedMultiple;
        target *= runSpeedMultiplier;
        // The stick's reach and the build-up scale the speed aimed at, not the rate of approach.
        moveSpeed =
            Mathf::Lerp(moveSpeed, target * directionVector.magnitude() * accelerationRate, dt * 8.0f);
    }

    if (Animator* a = animatorWithController()) a->setFloat(AnimParams::Speed, moveSpeed);
    // Grows on each call until a held stick on the ground resets it to 0, so braking gets stronger
    // the longer the stick is released.
    decelerationRate += deceleration / 10.0f;
    airSpeed = moveSpeed * midAirMovementSpeedMultiple2;
    // A higher friction value makes the ground speed trail moveSpeed for longer: 4 closes the gap
    // at a rate of 6 per second, 12 at 2 per second. At 0 the division is avoided and the speed
    // follows at once.
    if (movement.movementFriction > 0.0f)
        moveSpeedAndFriction =
            Mathf::Lerp(moveSpeedAndFriction, moveSpeed, 24.0f / movement.movementFriction * dt);
    else
        moveSpeedAndFriction = moveSpeed;
}

void PlayerController::GettingMovementDirection() {
    const TouchInput& input = world().input();
    const Movement::FirstPerson& fp = movement.firstPerson;
    const float horizontal = input.getAxis(InputAxes::Horizontal);
    const float vertical = input.getAxis(InputAxes::Vertical);
    const bool stick = directionVector != Vector3::zero();

    RaycastHit below;
    // A recent contact is enough to believe the grounded state; after five counts without one, a
    // ray downwards has to confirm it.
    const bool onGround = grounded.currentlyGrounded &&
                          (noCollisionTimer < 5.0f || rayProbe(pos, Vector3::down(), maxGroundedDistance2,
                                                               noWaterCollisionLayers, below));
    const bool forwardMode = !cameraOnHero() && (!fp.walkBackwardsWhenDownKeyIsPressed || vertical >= 0.0f ||
                                                 horizontal != 0.0f || !inFirstPersonMode);
    const bool cameraOnly = fp.onlyRotateWithCamera && inFirstPersonMode;
    const float sense = forwardMode ? 1.0f : -1.0f;
    const Vector3 tilt = transform().eulerAngles();
    const Vector3 cameraDirection = Quaternion::Euler(0.0f, bodyRotation, 0.0f) * Vector3::forward();

    Vector3 direction;
    if (onGround) {
        // Only a take-off keeps its vertical speed here. Otherwise it is cleared, so that fall
        // speed gathered in the air does not go on after landing.
        moveDirection = {horizontal, jumpPerformed ? moveDirection.y : 0.0f, vertical};
        // On the ground the hero walks toward the yaw it turns to, before the body has turned.
        const Vector3 facing = Quaternion::Euler(tilt.x, bodyRotation, tilt.z) * Vector3::forward();
        direction = cameraOnly ? cameraDirection : facing * sense;
        if (stick) {
            decelerationRate = 0.0f;
        } else if (moveSpeed > 0.0f) {
            // Example: rates of 0.1, 0.2 and 0.3 on successive steps take a speed of 5 to 4.5, 3.6
            // and 2.52. Once the rate passes 1 the result would turn negative, hence the clamp.
            moveSpeed -= moveSpeed * decelerationRate;
            if (moveSpeed <= 0.0f) moveSpeed = 0.0f;
        }
        moveDirection.x = direction.x * moveSpeedAndFriction;
        moveDirection.z = direction.z * moveSpeedAndFriction;
        // Lock-on stops the turn through this rate, which TurnBody multiplies by the frame time.
        rotationSpeed2 = fightLockOn() ? 0.0f : movement.rotationSpeed;
    } else {
        // The vertical speed is carried over in the air, so a rise or fall goes on from step to
        // step.
        moveDirection = {horizontal, moveDirection.y, vertical};
        if (stick) {
            direction = cameraOnly ? cameraDirection : transform().forward() * sense;
        } else {
            direction = {horizontal, 0.0f, vertical};
            // Speed does not brake gradually in the air as it does on the ground; clearing it
            // makes the next push build up from rest.
            moveSpeed = 0.0f;
        }
        moveDirection.x = direction.x * airSpeed;
        moveDirection.z = direction.z * airSpeed;
        rotationSpeed2 = movement.rotationSpeed * movement.midAirRotationSpeedMultiple;
    }
}

void PlayerController::LockAxisForSideScrolling() {
    const Movement::SideScrolling& scroll = movement.sideScrolling;
    const bool free = !currentlyOnWall && !currentlyClimbingWall && !pullingUp && !inMidAirFromWallJump;
    // A character body is put back on the line in any state, a rigid body only while no wall,
    // climb, pull-up or wall jump is placing it.
    const bool pin = characterBodyInUse() || free;
    if (scroll.lockMovementOnXAxis) {
        moveDirection.x = 0.0f;
        const Vector3 at = transform().position();
        if (pin && at.x != scroll.xValue) placeBody({scroll.xValue, at.y, at.z});
    }
    if (scroll.lockMovementOnZAxis) {
        moveDirection.z = 0.0f;
        // Read afresh, because the X lock above may just have moved the body.
        const Vector3 at = transform().position();
        if (pin && at.z != scroll.zValue) placeBody({at.x, at.y, scroll.zValue});
    }
    // A climbing rigid body must carry no leftover walk or slide, so all of it is cleared, not
    // only the locked axis.
    if (rigidBodyInUse() && currentlyClimbingWall) {
        moveDirection = Vector3::zero();
        moveSpeed = 0.0f;
        slidingVector = Vector3::zero();
        slideMovement = Vector3::zero();
    }
    if ((noCollisionTimer >= 5.0f && !grounded.currentlyGrounded) || inMidAirFromJump || jumpPerformed ||
        !sliding)
        slidingVector = Vector3::zero();
    // Against a steep face with nothing under the feet the hero slides down it, not falls past it.
    if (!angHit && noCollisionTimer < 5.0f && slidingVector != Vector3::zero() && moveDirection.y < -gravity)
        moveDirection.y = -gravity;
}

// A body moving down already, sliding or taking off is left alone; snapping would cancel the jump
// or fight the slide.
bool PlayerController::groundSnapWanted() const {
    return grounded.currentlyGrounded && moveDirection.y >= 0.0f && (noCollisionTimer > 5.0f || uphill) &&
           !sliding && !jumpPerformed;
}

// Brings a body that floats over the walkable ground in `hit` back onto it, within the reach of the
// ground probes.
void PlayerController::SnapToGround() {
    const float dt = world().deltaTime();
    float target = alongGroundSpeed(hit.normal);
    const float clearance = colliderBottomHeight() - bodySkin() - hit.point.y;
    // Adds the speed that closes the gap in one step: 0.05 m at a dt of 0.02 s is 2.5 m/s
    // downwards. Gaps up to 0.01 m are ignored, and a dt of 0 must not reach the division.
    if (clearance > 0.01f && clearance <= maxGroundedDistance2 && dt > 0.0f) target -= clearance / dt;
    // Taking the smaller value means the snap can only pull down, never lift the body.
    moveDirection.y = std::min(moveDirection.y, target);
}

bool PlayerController::walkableUnderRigidBody() const {
    return slopeAngle(hit) <= slopeLimit && grounded.currentlyGrounded &&
           (noCollisionTimer < 2.0f || rigidBodyWindow()) && !sliding && !inMidAirFromJump &&
           !inMidAirFromWallJump;
}

bool PlayerController::groundHoldProbesHit() const {
    const std::array<Vector3, 17> ring = groundRingOffsets();
    // The probes reach further on a slope, where the ground drops away under the outer offsets: at
    // 45 degrees the reach is 1.5 times as long.
    const Vector3 reach = maxGroundedDistanceDown * (1.0f + raycastSlopeAngle / 90.0f);
    RaycastHit probe;
    for (size_t k = 0; k < 5; ++k) {
        const Vector3 from = pos + maxGroundedHeight2 + ring[k];
        // Each of the five probes must find ground. One miss, as at a ledge, denies the hold and
        // leaves the choice to the other moves in MoveRigidBody.
        if (!lineProbe(from, pos + ring[k] + reach, noWaterCollisionLayers, probe)) return false;
    }
    return true;
}

void PlayerController::MoveCharacterBody(float dt) {
    if (groundSnapWanted() && shortRay(hit) && slopeAngle(hit) <= slopeLimit) SnapToGround();
    if (fightHold()) return;
    moveBody((useSubVector ? moveDirection2 : moveDirection) * dt);
}

void PlayerController::MoveRigidBody(float dt) {
    // shortRay must come before walkableUnderRigidBody, which reads the slope from the hit that
    // the ray fills in.
    if (groundSnapWanted() && std::fabs(bodyVelocity().y) > 1.0f && shortRay(hit) && walkableUnderRigidBody())
        SnapToGround();

    const Vector3 at = transform().position();
    const Vector3 across(moveDirection.x, 0.0f, moveDirection.z);
    if (grounded.currentlyGrounded && !jumpPressed && !jumpPerformed && !sliding && noCollisionTimer < 5.0f &&
        groundHoldProbesHit()) {
        // Held against a wall the body goes on by position, so the wall does not take its speed.
        const bool againstWall = walkableUnderRigidBody() && (touchingWall || collidingWithWall) &&
                                 !pushingThroughWall && !inCorner && !colliderInWall;
        if (againstWall) {
            // Only the vertical part stays a velocity; the sideways part is applied as a position
            // change below, so it must not be in both.
            setRigidBodyVelocity({0.0f, moveDirection.y, 0.0f});
            placeBody(at + across * dt);
        } else {
            setRigidBodyVelocity(moveDirection);
        }
        return;
    }

    if ((touchingWall && pushingThroughWall) || raycastSlopeAngle > slopeLimit || sliding) {
        setRigidBodyVelocity(moveDirection);
    } else if (inCorner) {
        // A corner splits the move the other way round: sideways by velocity, vertical by
        // position.
        setRigidBodyVelocity(across);
        placeBody(at + Vector3(0.0f, moveDirection.y * dt, 0.0f));
    } else {
        // The whole move is made by position here, so leftover velocity is cleared or the body
        // would travel twice.
        setRigidBodyVelocity(Vector3::zero());
        placeBody(at + moveDirection * dt);
    }
    // In a corner the body alternates between the two kinds of move, which keeps it from wedging.
    if (!inCorner) {
        // Outside corners the value rests at 2, so the first corner step switches to the full
        // velocity, the next keeps the split above, and so on in turn.
        updateFrame = 2.0f;
    } else if (updateFrame == 1.0f) {
        updateFrame = 2.0f;
    } else if (updateFrame == 2.0f) {
        updateFrame = 1.0f;
        setRigidBodyVelocity(moveDirection);
    }
}

void PlayerController::HardStickToGround() {
    if (!movement.hardStickToGround) return;
    const Vector3 at = transform().position();
    RaycastHit below;
    if (!lineProbe(at, at - transform().up() * 0.1f, noWaterCollisionLayers, below)) return;
    // Any jump, even one only remembered from a release, rules out the stick; placing the feet
    // back on the ground would undo the take-off.
    if (jumpPressed || jumpPerformed || inMidAirFromJump || inMidAirFromWallJump) return;
    placeBody({at.x, below.point.y, at.z});
}

void PlayerController::MovePlayer() {
    const float dt = world().deltaTime();
    // The melee lunge goes on even while the rest of the move is held.
    if (moveForward) lungeBody(transform().forward() * (2.5f * dt));
    // Wall and climbing states end here, so neither the ordinary move nor the ground stick touches
    // the body in them.
    if (currentlyOnWall || currentlyClimbingWall) return;
    if (characterBodyInUse())
        MoveCharacterBody(dt);
    else if (rigidBodyInUse())
        MoveRigidBody(dt);
    else
        return;
    // Runs after the move so that it corrects the height the move has left.
    HardStickToGround();
}

}  // namespace ch
