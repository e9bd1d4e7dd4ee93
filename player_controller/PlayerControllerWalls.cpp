/*
 * Catches the hero on a steep wall in mid-air, holds and slides it there, launches it off and
 * steers the flight; it also works out when the body touches or overlaps a wall.
 * `CheckIfWallJumpIsPossible` stores the wall's normal and an anchor point, `DirectionOfWallJump`
 * holds the hero through `HangOnWall`, and `PerformWallJump` moves it after the launch. They pass
 * control through `currentlyOnWall`, `inMidAirFromWallJump` and `onWallAnimation`.
 * `CheckForWallRigidbody` sets the contact flags that `KeepRigidbodyFromStickingToWall` reads, so
 * it has to run first for them to be current. Many probes write the shared `hit`, which holds only
 * the latest result.
 */
#include "player_controller/PlayerController.h"

#include <cmath>

#include "contract/AnimationNames.h"
#include "hero/CameraController.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/present/DebugDraw.h"

// Wall slide and wall jump, and the wall contact of the rigid-body move.
//
// The wall probes form a grid in front of (and behind) the body: seven heights from the feet to a
// little above the head, a middle column straight ahead and a column to either side.

namespace ch {

namespace {

// Sixteenths of the grid height. The last one, 18, reaches 1.125 times the height; for a height of
// 1 m the probes stand 0.1875 m apart.
constexpr int kWallProbeLevels[] = {0, 3, 6, 9, 12, 15, 18};
constexpr float kFloorClearance = 0.3f;          // metres below the feet that must be free to catch a wall
constexpr float kWallStepNudge = 1.0f / 125.0f;  // metres per step toward or away from the wall
constexpr float kFacingAwayDegrees = 0.1f;

// 90 for a vertical face, 0 for a floor or a ceiling.
float steepness(Vector3 normal) {
    // Folds leaning and overhanging faces together: normals at 80 and at 100 degrees from up both
    // give 80.
    return 90.0f - std::fabs(90.0f - Vector3::Angle(Vector3::up(), normal));
}

// The steering factor of a direction d along an axis: larger along the jump, smaller against it.
float directionFactor(float d, float previous, bool zeroCountsAlong) {
    // The jump direction is not a unit vector, so d can be well beyond 1. With a speed of 6 along
    // the axis the factor is 7, and against it 1/6. At exactly -1 the result is 0 if
    // `zeroCountsAlong` is set and 1 otherwise.
    if (d + 1.0f > 0.0f || (zeroCountsAlong && d + 1.0f == 0.0f)) return d + 1.0f;
    return d != 0.0f ? 1.0f / std::fabs(d) : previous;
}

// a / b, or nothing when b is 0 or the quotient is not a number: a steering term is then left out.
bool ratio(float a, float b, float& out) {
    if (b == 0.0f) return false;
    out = a / b;
    // A quotient of 0 is refused as well, because some callers go on to divide by it.
    return std::isfinite(out) && out != 0.0f;
}

}  // namespace

// An empty tag matches nothing, so such a wall counts as an ordinary one that can be jumped from.
bool PlayerController::touchesClimbable(const RaycastHit& probe) const {
    const SceneObject* touched = probe.object();
    return touched && !climbableTag2.empty() && touched->compareTag(climbableTag2);
}

bool PlayerController::hasRigidBodyComponent() const {
    return object().getComponent<RigidBody>() != nullptr;
}

// A zero normal means no wall is known, and there is no direction to build a rotation from.
bool PlayerController::facingAwayFromWall(float degrees) const {
    if (wallNormal == Vector3::zero()) return false;
    return Quaternion::Angle(transform().rotation(), Quaternion::LookRotation(wallNormal)) <= degrees;
}

void PlayerController::crossFadeAtOnce(const char* state) {
    if (Animator* a = animatorWithController()) a->crossFade(state, 0.0f, -1, 0.0f);
}

// The values written here are 3 or 4 while hanging, 1 or 2 at the launch and 0 for neither.
// Without an animator the answer is 0, so callers take the hero as not in a wall pose.
float PlayerController::wallState() const {
    const Animator* a = animatorWithController();
    return a ? a->getFloat(AnimParams::WallState) : 0.0f;
}

void PlayerController::setWallState(float state) {
    if (Animator* a = animatorWithController()) a->setFloat(AnimParams::WallState, state);
}

// With zero offsets, level 9 starts 9/16 of 1 m, about 0.56 m, above the transform's position.
Vector3 PlayerController::wallProbeStart(int level) const {
    const float height = spaceOnWallNeededToWallJumpHeight2 + 1.0f;
    return transform().position() + spaceOnWallNeededToWallJumpUpAmount2 +
           transform().up() * (height * static_cast<float>(level) / 16.0f);
}

// All columns share the same start points; the side ones fan out. At the default 1 m length and
// width they end a third of a metre to the side, about 18 degrees off straight ahead.
Vector3 PlayerController::wallProbeEnd(WallColumn column, int level) const {
    const float length = spaceOnWallNeededToWallJumpLength2 + 1.0f;
    const float width = spaceOnWallNeededToWallJumpWidth2 + 1.0f;
    const Vector3 start = wallProbeStart(level);
    const Vector3 ahead = transform().forward() * length;
    const Vector3 side = transform().right() * (width / 3.0f);
    switch (column) {
        case WallColumn::Left:
            return start + ahead - side;
        case WallColumn::Right:
            return start + ahead + side;
        case WallColumn::Back:
            return start - ahead;
        case WallColumn::Middle:
            break;
    }
    return start + ahead;
}

// `out` can hold a hit even when the result is false, namely a face that is too flat, so read it
// only after true.
bool PlayerController::wallProbe(WallColumn column, int level, RaycastHit& out) const {
    return lineProbe(wallProbeStart(level), wallProbeEnd(column, level), noWaterCollisionLayers, out) &&
           steepness(out.normal) >= wallJumping.minimumWallAngle;
}

// Goes from the feet upwards, so `out` gets the lowest wall contact.
bool PlayerController::firstWallHit(WallColumn column, RaycastHit& out) const {
    for (int level : kWallProbeLevels)
        if (wallProbe(column, level, out)) return true;
    return false;
}

// Needs a wall at all seven heights, unlike `firstWallHit`, which is content with one. A low
// obstacle or a gap in the wall therefore rules the column out.
bool PlayerController::columnWallJumpable(WallColumn column) {
    for (int level : kWallProbeLevels)
        if (!wallProbe(column, level, hit)) return false;
    // `hit` now holds the top probe.
    return noCollisionTimer < 5.0f && !grounded.currentlyGrounded &&
           directionVector.magnitude() >= wallJumping.inputPercentageNeededToWallJump / 100.0f &&
           !touchesClimbable(hit);
}

void PlayerController::DrawWallJumpDetectors() {
    DebugDraw& draw = world().debugDraw();
    if (!wallJumping.showWallJumpDetectors || !draw.listening()) return;
    for (int level : kWallProbeLevels)
        for (WallColumn column : {WallColumn::Middle, WallColumn::Left, WallColumn::Right, WallColumn::Back})
            draw.line(wallProbeStart(level), wallProbeEnd(column, level), Color::yellow());
    const Vector3 at = transform().position();
    draw.line(at, at - transform().up() * kFloorClearance - spaceBelowNeededToWallJump2, Color::cyan());
}

// Decides whether the hero catches a wall now. The three column flags are refreshed before any
// early return, so they stay current even when wall jumping is off. The middle column and at least
// one side must agree, which rejects narrow posts and outer edges.
void PlayerController::CheckIfWallJumpIsPossible() {
    middleWallJumpable = columnWallJumpable(WallColumn::Middle);
    leftWallJumpable = columnWallJumpable(WallColumn::Left);
    rightWallJumpable = columnWallJumpable(WallColumn::Right);

    if (headHit || !wallJumping.allowWallJumping || grounded.currentlyGrounded) return;
    if (wallIsClimbable || turnBack || back2) return;
    if (!middleWallJumpable || !(leftWallJumpable || rightWallJumpable)) return;

    // The floor must be more than 0.3 m away, plus any extra space asked for. This overwrites
    // `hit`, which is why the wall is probed again below.
    const Vector3 at = transform().position();
    if (lineProbe(at, at - transform().up() * kFloorClearance - spaceBelowNeededToWallJump2,
                  noWaterCollisionLayers, hit))
        return;
    // Reaching another wall ends the previous flight first; otherwise `PerformWallJump` would go
    // on pushing the hero sideways while it hangs.
    if (inMidAirFromWallJump) {
        levelBody();
        inMidAirFromWallJump = false;
    }
    wallJumpDirection = Vector3::zero();
    // The wall is recorded at first contact only. Afterwards the hero turns its back to it, and
    // the forward probes would no longer find the same face.
    if (!currentlyOnWall) {
        wallJumpTimer = 0.0f;
        slideDownSpeed2 = 0.0f;
        if (firstWallHit(WallColumn::Middle, hit)) {
            wallNormal = hit.normal;
            // With a distance setting of 1 the anchor lies about 0.27 m out from the contact.
            wallHitPoint = hit.point + hit.normal * (wallJumping.distanceToKeepFromWallWhenOnWall / 3.75f);
            // Tells on which side the hero met the wall; 90 degrees or more picks the second of
            // each pair of wall animations.
            angleBetweenPlayerAndWall = Vector3::Angle(transform().right(), hit.normal);
        }
    }
    if (!sliding) {
        turningToWall = true;
        currentlyOnWall = true;
    }
}

// Runs the time on the wall for one step: it updates the steering factors, checks that the wall is
// still behind, holds the hero, and resets everything on landing. The factors are kept for
// `SteerWallJump`, which compares the current jump direction with the original one.
void PlayerController::DirectionOfWallJump() {
    const float dt = world().deltaTime();
    const Vector3 forward = transform().forward();
    const Vector3 right = transform().right();
    forwardDir = directionFactor(Vector3::Dot(forward, wallJumpDirection), forwardDir, false);
    rightDir = directionFactor(Vector3::Dot(right, wallJumpDirection), rightDir, false);
    originalForwardDir =
        directionFactor(Vector3::Dot(forward, originalWallJumpDirection), originalForwardDir, true);
    originalRightDir =
        directionFactor(Vector3::Dot(right, originalWallJumpDirection), originalRightDir, true);

    wallBackHit = false;
    const Vector3 at = transform().position();
    for (int level : kWallProbeLevels) {
        if (!lineProbe(wallProbeStart(level), wallProbeEnd(WallColumn::Back, level), noWaterCollisionLayers,
                       hit))
            continue;
        wallBackHit = true;
        // Measured level, so sliding down a vertical wall does not change it. Without a rear hit
        // the last distance is kept.
        distFromWall = Vector3::Distance({hit.point.x, 0.0f, hit.point.z}, {at.x, 0.0f, at.z});
        break;
    }
    // Tested only once the hero faces fully away, since during the turn its back does not point at
    // the wall and the rear probes could miss it.
    if (facingAwayFromWall(kFacingAwayDegrees) && !wallBackHit) {
        // Nothing behind any more: the wall ended below the hero.
        if (currentlyOnWall) onWallAnimation = false;
        currentlyOnWall = false;
    }

    if (wallJumping.allowWallJumping && currentlyOnWall) {
        HangOnWall(dt);
    } else {
        onWallAnimation = false;
    }
    if (!currentlyOnWall) turningToWall = false;

    if (Animator* a = animatorWithController())
        a->setBool(AnimParams::Grounded, grounded.currentlyGrounded && outOfWaterTimer > 0.2f);
    if (grounded.currentlyGrounded) LandFromWall();
}

// Holds the hero for one step: it cancels movement, pulls the body to the anchor, turns it away
// from the wall, prepares the launch and slides it down. The launch velocity is rebuilt after the
// turn so that a jump leaves along the new facing.
void PlayerController::HangOnWall(float dt) {
    if (!onWallAnimation && !sliding) {
        setWallState(angleBetweenPlayerAndWall >= 90.0f ? 4.0f : 3.0f);
        crossFadeAtOnce(AnimStates::WallJump);
        onWallAnimation = true;
    }
    wallJumpTimer += kStepTimerTick;
    moveDirection = Vector3::zero();
    stopRigidBody();
    swimDirection = Vector3::zero();
    swimmingMovementSpeed = 0.0f;
    swimmingMovementTransferred = true;

    const bool facingAway = facingAwayFromWall(kFacingAwayDegrees);
    // Facing away, forward points off the wall, so the anchor creeps 8 mm outwards each step.
    if (facingAway && wallJumping.slideDownWalls && noCollisionTimer < 5.0f)
        wallHitPoint += transform().forward() * kWallStepNudge;

    const Vector3 at = transform().position();
    // Only x and z are pulled to the anchor; the height belongs to the slide below.
    const Vector3 toward = Vector3::Lerp(at, {wallHitPoint.x, at.y, wallHitPoint.z}, 10.0f * dt);
    placeBody({toward.x, at.y, toward.z});

    if (!facingAway) {
        // The reference distance follows the measured one during the turn and is frozen once the
        // hero faces away. If the gap then grows by more than 1 cm, the body is nudged back by 8
        // mm.
        firstDistFromWall = distFromWall;
    } else if (distFromWall - firstDistFromWall > 0.01f) {
        moveBody(-transform().forward() * kWallStepNudge);
    }
    // The turn counts as finished within 1 degree, looser than the 0.1 used elsewhere, because the
    // easing only creeps up on its target.
    if (facingAwayFromWall(1.0f)) turningToWall = false;

    const Quaternion away = Quaternion::LookRotation(wallNormal);
    const Quaternion turned =
        Quaternion::Slerp(transform().rotation(), away, wallJumping.rotationToWallSpeed * 2.0f * dt);
    if (turned.isFinite()) transform().setRotation(turned);

    wallJumpDirection =
        transform().forward() * wallJumping.wallJumpDistance + transform().up() * wallJumping.wallJumpHeight;
    originalWallJumpDirection = wallJumpDirection;

    if (wallJumping.slideDownWalls && wallJumping.slideDownSpeed != 0.0f) {
        // The gain itself grows with the time on the wall, so the slide starts gently: at a
        // setting of 8 and a timer of 0.5 a step adds 0.04. Once gravity is reached or passed, the
        // next step sets the speed to exactly that.
        if (slideDownSpeed2 < gravity)
            slideDownSpeed2 += wallJumping.slideDownSpeed / 100.0f * wallJumpTimer;
        else
            slideDownSpeed2 = gravity;
        moveBody(Vector3::down() * (slideDownSpeed2 * dt));
        // Moves the anchor to where the body is now, so the next pull does not drag it back to the
        // old place.
        if (facingAwayFromWall(kFacingAwayDegrees) && noCollisionTimer < 5.0f)
            wallHitPoint = transform().position() + transform().forward() * kWallStepNudge;
    }

    // Tested before the time limit, so a jump pressed on the last step on the wall still counts.
    if (jumpPressed && canCrouchToAction) WallJump();
    if (wallJumping.useWallJumpTimeLimit && wallJumpTimer > wallJumping.wallJumpTimeLimit)
        currentlyOnWall = false;
}

// Changes from hanging to flight. `onWallAnimation` is left set on purpose: `PerformWallJump`
// takes it as the sign to start the launch animation, and has to run before the next
// `DirectionOfWallJump` clears it.
void PlayerController::WallJump() {
    canCrouch = false;
    crouching = false;
    inMidAirFromWallJump = true;
    doubleJumpPossible = true;
    inMidAirFromJump = true;
    currentlyOnWall = false;
    moveDirection = wallJumpDirection;
}

// Called on every grounded step, so it must do no harm when there was no wall jump: the body is
// levelled only after a flight.
void PlayerController::LandFromWall() {
    currentlyOnWall = false;
    if (inMidAirFromWallJump) {
        levelBody();
        inMidAirFromWallJump = false;
    }
    Animator* a = animatorWithController();
    if (!a) return;
    const AnimatorStateInfo state = a->getCurrentAnimatorStateInfo(0);
    const AnimatorTransitionInfo transition = a->getAnimatorTransitionInfo(0);
    // Cuts to the movement state only from a finished wall pose or one of the listed falling
    // transitions, so other animations keep playing on the ground.
    const bool landing = (state.isName(AnimStates::WallJump) && a->getFloat(AnimParams::WallState) == 0.0f) ||
                         transition.isName(AnimTransitions::MovementToFalling) ||
                         transition.isName(AnimTransitions::FallingToMovement) ||
                         transition.isName(AnimTransitions::JumpToFalling) ||
                         transition.isName(AnimTransitions::DoubleJumpToFalling);
    if (landing) crossFadeAtOnce(AnimStates::Movement);
    const bool crouchUnderWay = state.isName(AnimStates::Crouching) ||
                                transition.isName(AnimTransitions::MovementToCrouching) || attackState == 2;
    // `state` was read before the cut above, so this judges the animation the hero landed with. A
    // crouch already under way or an attack is not restarted.
    if (!crouchUnderWay && !state.isName(AnimStates::Attack) && crouching)
        crossFadeAtOnce(AnimStates::Crouching);
}

// Moves the hero through a wall jump and clears a leftover hanging pose. The launch animation
// starts on the first step of flight, on the same side as the hanging one: 4 becomes 2 and 3
// becomes 1.
void PlayerController::PerformWallJump() {
    const float dt = world().deltaTime();
    if (inMidAirFromWallJump) {
        if (onWallAnimation) {
            setWallState(angleBetweenPlayerAndWall >= 90.0f ? 2.0f : 1.0f);
            crossFadeAtOnce(AnimStates::WallJump);
            onWallAnimation = false;
        }
        if (jumpedOffWallForWallJump) {
            // Fades x and z only and leaves the height part alone. The clamp keeps a long step
            // from going past zero and reversing the flight.
            const float fade = Mathf::Clamp01(wallJumping.wallJumpDecelerationRate * dt);
            originalWallJumpDirection =
                Vector3::Lerp(originalWallJumpDirection, {0.0f, originalWallJumpDirection.y, 0.0f}, fade);
            wallJumpDirection = Vector3::Lerp(wallJumpDirection, {0.0f, wallJumpDirection.y, 0.0f}, fade);
            if (noCollisionTimer >= 5.0f && !currentlyOnWall) SteerWallJump();
        }
        // Only the level part is moved here; `WallJump` gave the whole velocity, height included,
        // to `moveDirection`.
        moveBody(Vector3(wallJumpDirection.x, 0.0f, wallJumpDirection.z) * dt);
    }
    const float state = wallState();
    if ((!currentlyOnWall && (state == 3.0f || state == 4.0f)) || grounded.currentlyGrounded)
        setWallState(0.0f);
}

// Adds one step of player steering to the flight velocity, then corrects it by how far the jump
// has strayed from its original direction. The amounts are not scaled by the step time, so the
// effect depends on the step rate.
void PlayerController::SteerWallJump() {
    const TouchInput& input = world().input();
    const Movement::SideScrolling& scroll = movement.sideScrolling;
    const float horizontal = input.getAxis("Horizontal");
    const float vertical = input.getAxis("Vertical");
    const float s = wallJumping.overallMovementSpeed;
    const Vector3 forward = transform().forward();
    const Vector3 right = transform().right();
    float yaw = transform().eulerAngles().y;
    if (yaw > 360.0f) yaw -= 360.0f;

    Vector3 steer;
    if (scroll.lockMovementOnXAxis) {
        // True when the hero faces within 90 degrees of the world's forward axis. At yaw 0, speed
        // 2, full right input and no flip, the push is -0.25 along the facing.
        const bool inside = (yaw >= 270.0f && yaw <= 360.0f) || (yaw >= -90.0f && yaw <= 90.0f);
        const float e = (inside != scroll.flipAxisRotation) ? -0.125f : 0.125f;
        steer += forward * (horizontal * s * e);
    }
    if (scroll.lockMovementOnZAxis) {
        // True when the hero faces the world's left half. At yaw 90 with the same input the push
        // is +0.25 along the facing.
        const bool outside = yaw < 0.0f || yaw > 180.0f;
        const float e = (outside != scroll.flipAxisRotation) ? -0.125f : 0.125f;
        steer += forward * (horizontal * s * e);
    }
    if (!scroll.lockMovementOnXAxis && !scroll.lockMovementOnZAxis) {
        // Input steers relative to the view; without a camera it adds nothing, and just the
        // corrections below apply.
        if (const SceneObject* camera = playerCamera.get()) {
            const Transform& view = camera->transform();
            steer += view.right() * (horizontal * s * 0.125f) + view.forward() * (vertical * s * 0.125f);
        }
    }

    // A jump straight back along the facing gives an original factor of 0; the terms that would
    // divide by it are left out rather than sending the hero off at infinite speed.
    float q = 0.0f;
    // Equal factors need no correction. With an original of 7 and a current 6, q is about 0.857,
    // and the default back multiple adds 0.025 / 0.857, roughly 0.029, along the facing.
    if (forwardDir > originalForwardDir && ratio(forwardDir, originalForwardDir, q))
        steer -= forward * (q * (1.0f - (wallJumping.forwardMovementSpeedMultiple * 0.1f + 0.9f)));
    else if (forwardDir < originalForwardDir && ratio(forwardDir, originalForwardDir, q))
        steer += forward / q * (1.0f - (wallJumping.backMovementSpeedMultiple * 0.1f + 0.9f));
    // This branch multiplies by the original factor, so a zero there is harmless and needs no
    // `ratio` guard.
    if (rightDir > originalRightDir)
        steer -= right * (originalRightDir * (rightDir - originalRightDir) *
                          (1.0f - (wallJumping.sideMovementSpeedMultiple * 0.5f + 0.5f)));
    else if (rightDir < originalRightDir && ratio(2.0f * rightDir, originalRightDir, q))
        steer += right / q * (1.0f - (wallJumping.sideMovementSpeedMultiple * 0.075f + 0.925f));

    if (steer.isFinite()) wallJumpDirection += steer;
}

// Casts lines through and around the body to tell whether it is pressed into a wall, stuck in a
// corner or merely touching. The outline is refreshed first because the body lines are drawn
// between its points. Results go to a local probe, so `hit` is left alone.
void PlayerController::CheckForWallRigidbody() {
    UpdateBodyOutline();

    RaycastHit probe;
    const auto crosses = [&](Vector3 from, Vector3 to) {
        return lineProbe(from, to, noWaterCollisionLayers, probe);
    };
    const auto mid = [](Vector3 a, Vector3 b) { return (a + b) * 0.5f; };
    const auto blend = [](Vector3 a, Vector3 b, float t) { return a * (1.0f - t) + b * t; };
    const Vector3 c = bodyCentre();

    if (hasRigidBodyComponent()) {
        // These lines cover the inner 70 percent of the body, from -0.35 to 0.35 m at a radius of
        // 0.5. Light contact at the surface is ignored, and a crossing means real penetration.
        const bool l1 =
            crosses(blend(colliderBack, colliderFront, 0.15f), blend(colliderBack, colliderFront, 0.85f));
        const bool l2 =
            crosses(blend(colliderLeft, colliderRight, 0.15f), blend(colliderLeft, colliderRight, 0.85f));
        const bool d1 = crosses(mid(colliderBackLonger, colliderRightLonger),
                                mid(colliderFrontLonger, colliderLeftLonger));
        const bool d2 = crosses(mid(colliderBackLonger, colliderLeftLonger),
                                mid(colliderFrontLonger, colliderRightLonger));
        const bool straight = crosses(colliderBack, colliderFront);
        const bool toRight = crosses(c, colliderRightLonger);
        const bool toLeft = crosses(c, colliderLeftLonger);
        const bool frontLeft = crosses(c, mid(colliderFrontLonger2, colliderLeftLonger2));
        const bool frontRight = crosses(c, mid(colliderFrontLonger2, colliderRightLonger2));
        // Two crossed diagonals count as pushing through only when the straight and side lines are
        // free; otherwise they point to a corner.
        pushingThroughWall = l1 || l2 || (d1 && d2 && !straight && !toRight && !toLeft);
        inCorner = (toRight && toLeft) || (d1 && d2) || (toRight && frontLeft) || (toLeft && frontRight);
    } else {
        pushingThroughWall = false;
        inCorner = false;
    }

    const bool overlapsWall =
        crosses(blend(colliderBack, colliderFront, 0.05f), blend(colliderBack, colliderFront, 0.95f)) ||
        crosses(mid(colliderBackLonger, colliderRightLonger), mid(colliderFrontLonger, colliderLeftLonger)) ||
        crosses(mid(colliderBackLonger, colliderLeftLonger), mid(colliderFrontLonger, colliderRightLonger)) ||
        crosses(blend(colliderLeft, colliderRight, 0.05f), blend(colliderLeft, colliderRight, 0.95f)) ||
        crosses(blend(colliderRight, colliderLeft, 0.05f), blend(colliderRight, colliderLeft, 0.95f));
    // An overlap is blamed on a wall only if the ground line finds nothing, so standing on a slope
    // that cuts the body does not count.
    if (overlapsWall)
        colliderInWall =
            !crosses(pos + maxGroundedHeight2, pos + maxGroundedDistanceDown) && hasRigidBodyComponent();
    else
        colliderInWall = false;

    // One hit at one height is enough here, whereas catching a wall for a jump needs the whole
    // column.
    const auto touching = [&](WallColumn column) {
        return firstWallHit(column, probe) && noCollisionTimer < 5.0f && !touchesClimbable(probe);
    };
    middleTouchingWall = touching(WallColumn::Middle);
    leftTouchingWall = touching(WallColumn::Left);
    rightTouchingWall = touching(WallColumn::Right);
}

Vector3 PlayerController::bodyCentre() const {
    if (characterBodyInUse()) return characterController->bounds().center;
    // Triggers are skipped because they are sensors and need not sit where the solid body is.
    for (const Collider* collider : object().getComponents<Collider>())
        if (collider->enabled() && !collider->isTrigger()) return collider->bounds().center;
    return transform().position();
}

// The outline of the body's collider in world space. The capsule's bottom and top are kept as well as
// the rigid body's, so that the contact step tells ground from wall for both bodies.
void PlayerController::UpdateBodyOutline() {
    const Vector3 c = bodyCentre();
    // Collider sizes are in local units, so the axes carry the scale: a radius of 0.5 on a hero
    // scaled by 2 reaches 1 m.
    const Vector3 scale = transform().localScale();
    const Vector3 R = transform().right() * scale.x;
    const Vector3 F = transform().forward() * scale.z;
    const Vector3 U = transform().up() * scale.y;

    if (characterBodyInUse()) {
        const float r = characterController->radius();
        const float b = characterController->height() * 0.5f;
        colliderLeft = c - R * r;
        colliderRight = c + R * r;
        colliderBack = c - F * r;
        colliderFront = c + F * r;
        colliderBottom = c - U * b;
        colliderTop = c + U * b;
        return;
    }
    if (!rigidBody) return;

    float side = 0.0f, depth = 0.0f, b = 0.0f;
    // The first shape found in the order capsule, sphere, box decides. With none of them the
    // previous outline stays as it was.
    if (const auto* capsule = object().getComponent<CapsuleCollider>()) {
        side = depth = capsule->radius();
        b = capsule->height() * 0.5f;
    } else if (const auto* sphere = object().getComponent<SphereCollider>()) {
        side = depth = b = sphere->radius();
    } else if (const auto* box = object().getComponent<BoxCollider>()) {
        side = box->size().x * 0.5f;
        depth = box->size().z * 0.5f;
        b = box->size().y * 0.5f;
    } else {
        return;
    }
    colliderLeft = c - R * side;
    colliderRight = c + R * side;
    // The longer points lie at 1.5 and 2 times the half width, so lines to them reach past the
    // surface and find a wall before the body enters it.
    colliderLeftLonger = c - R * (1.5f * side);
    colliderRightLonger = c + R * (1.5f * side);
    colliderLeftLonger2 = c - R * (2.0f * side);
    colliderRightLonger2 = c + R * (2.0f * side);
    colliderBack = c - F * depth;
    colliderFront = c + F * depth;
    colliderBackLonger = c - F * (1.5f * depth);
    colliderFrontLonger = c + F * (1.5f * depth);
    colliderFrontLonger2 = c + F * (2.0f * depth);
    colliderBottom = c - U * b;
    colliderTop = c + U * b;
}

// Works only when wall jumping is switched off, since otherwise the wall code above owns the
// contact and its normal. It does not move the body; it leaves `touchingWall` and `wallNormal` for
// other steps to use.
void PlayerController::KeepRigidbodyFromStickingToWall() {
    const bool applies = hasRigidBodyComponent() && !wallJumping.allowWallJumping && !headHit &&
                         !wallIsClimbable && !turnBack && !back2;
    if (!applies || !(middleTouchingWall || leftTouchingWall || rightTouchingWall)) {
        touchingWall = false;
        return;
    }
    touchingWall = true;
    // Contact on a side column alone keeps the earlier normal, as only the middle column updates
    // it.
    if (firstWallHit(WallColumn::Middle, hit)) wallNormal = hit.normal;
}

}  // namespace ch
