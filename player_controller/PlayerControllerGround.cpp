#include "player_controller/PlayerController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/World.h"
#include "platform/present/DebugDraw.h"

// Ground detection, slopes, sliding and gravity.

namespace ch {

float PlayerController::slopeAngle(const RaycastHit& record) {
    // An empty record has a zero normal, which reads as a wall: 90 degrees.
    return std::acos(Mathf::Clamp(record.normal.y, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

bool PlayerController::shortRay(RaycastHit& into) const {
    return rayProbe(pos, Vector3::down(), 1.0f, noWaterCollisionLayers, into);
}

// The seventeen offsets of the ground ring: centre, half radius, full radius, then the diagonals at
// three quarters. The first five also serve the ground hold of the move.
std::array<Vector3, 17> PlayerController::groundRingOffsets() const {
    const Vector3 f = transform().forward();
    const Vector3 r = transform().right();
    const float half = maxGroundedRadius2 * 0.5f;
    const float full = maxGroundedRadius2;
    const float diagonal = maxGroundedRadius2 * 0.75f;
    return {Vector3::zero(),   -f * half,           f * half,           -r * half,
            r * half,          (-f - r) * half,     (f + r) * half,     (-f + r) * half,
            (f - r) * half,    -f * full,           f * full,           -r * full,
            r * full,          (-f - r) * diagonal, (f + r) * diagonal, (-f + r) * diagonal,
            (f - r) * diagonal};
}

bool PlayerController::groundProbe(Vector3 offset, RaycastHit& into) const {
    return lineProbe(pos + maxGroundedHeight2 + offset, pos + maxGroundedDistanceDown + offset,
                     noWaterCollisionLayers, into);
}

void PlayerController::DetermineGroundedState() {
    if (grounded.showGroundDetectionRays && world().debugDraw().listening())
        for (const Vector3& offset : groundRingOffsets())
            world().debugDraw().line(pos + maxGroundedHeight2 + offset,
                                     pos + maxGroundedDistanceDown + offset, Color::yellow());
    RaycastHit ring;
    bool found = false;
    for (const Vector3& offset : groundRingOffsets()) {
        if (groundProbe(offset, ring)) {
            found = true;
            break;
        }
    }
    if (!found || colliderInWall) {
        grounded.currentlyGrounded = false;
        return;
    }
    // A rigid body stands only on what is under its centre, unless it is sliding.
    const bool centre = groundProbe(Vector3::zero(), hit);
    if (centre || sliding || !rigidBodyInUse()) {
        grounded.currentlyGrounded = true;
        if (!angHit) raycastSlopeAngle = slopeAngle(hit);
    } else {
        grounded.currentlyGrounded = false;
    }
}

void PlayerController::GettingGroundAndSlopeAngles() {
    const LayerMask mask = noWaterCollisionLayers;
    const Vector3 f = transform().forward();
    const Vector3 r = transform().right();
    const Vector3 u = transform().up();

    float underFeet = 0.0f;
    angHit = shortRay(hit);
    if (angHit) underFeet = slopeAngle(hit);

    if (rayProbe(pos, Vector3::down(), maxGroundedDistance2, mask, hit)) {
        slidePossible = true;
        // The steepest of the nearby faces counts, so an edge under one foot is not missed.
        const float centre = slopeAngle(hit);
        raycastSlopeAngle = centre;
        const std::array<Vector3, 8> sides = {f, -f, r, -r, f + r, f - r, -f + r, -f - r};
        RaycastHit side;
        for (const Vector3& s : sides) {
            if (rayProbe(pos + s / 10.0f, Vector3::down(), maxGroundedDistance2, mask, side) &&
                slopeAngle(side) > centre) {
                raycastSlopeAngle = slopeAngle(side);
                break;
            }
        }
    } else if (rayProbe(contactPoint + Vector3::up(), Vector3::down(), 5.0f, mask, hit) &&
               collisionSlopeAngle < 90.0f && collisionSlopeAngle > slopeLimit) {
        if (!angHit) {
            slidePossible = true;
        } else if (underFeet > slopeLimit) {
            slidePossible = true;
            raycastSlopeAngle = slopeAngle(hit);
        }
    } else if (shortRay(hit)) {
        slidePossible = true;
        if (angHit) raycastSlopeAngle = slopeAngle(hit);
    } else {
        slidePossible = false;
    }

    CheckIfInBetweenSlopes();

    const bool front = rayProbe(pos + f * 0.5f + u, Vector3::down(), 5.0f, mask, frontHit);
    const bool back = rayProbe(pos - f * 0.5f + u, Vector3::down(), 5.0f, mask, backHit);
    uphill = front && (!back || frontHit.point.y >= backHit.point.y);
}

void PlayerController::CheckIfInBetweenSlopes() {
    struct Pair {
        bool ray;  // a ray from the feet point; otherwise a line through the body's position
        Vector3 first, second;
    };
    const Vector3 f = transform().forward();
    const Vector3 r = transform().right();
    const Vector3 u = transform().up();
    const std::array<Pair, 17> pairs = {{
        {true, -r * 0.2f, r * 0.2f},
        {false, -r * 0.2f, r * 0.2f},
        {false, -r * 0.04f, r * 0.04f},
        {true, f * 0.04f - r * 0.2f, -f * 0.04f + r * 0.2f},
        {false, f * 0.02f - r * 0.2f, -f * 0.02f - r * 0.2f},
        {false, f * 0.04f - r * 0.2f, -f * 0.04f + r * 0.2f},
        {false, f * 0.04f - r * 0.04f, -f * 0.04f + r * 0.04f},
        {true, f * 0.04f + r * 0.2f, -f * 0.04f - r * 0.2f},
        {false, f * 0.02f + r * 0.2f, -f * 0.02f + r * 0.2f},
        {false, f * 0.04f + r * 0.2f, -f * 0.04f - r * 0.2f},
        {false, f * 0.04f + r * 0.04f, -f * 0.04f - r * 0.04f},
        {false, f * 0.1f, -f * 0.1f},
        {false, f * 0.04f, -f * 0.04f},
        {false, f * 0.04f - r / 3.0f, -f * 0.04f - r / 3.0f},
        {false, f * 0.02f - r / 3.0f, -f * 0.02f - r / 3.0f},
        {false, f * 0.04f + r / 3.0f, -f * 0.04f + r / 3.0f},
        {false, f * 0.02f + r / 3.0f, -f * 0.02f + r / 3.0f},
    }};
    const Vector3 body = transform().position();
    const LayerMask mask = noWaterCollisionLayers;
    auto probe = [&](bool ray, Vector3 offset, RaycastHit& into) {
        if (ray) return rayProbe(pos + offset, Vector3::down(), maxGroundedDistance2, mask, into);
        return lineProbe(body + offset + u * 0.25f, body + offset - u * maxGroundedDistance2, mask, into);
    };

    RaycastHit spare;
    for (const Pair& pair : pairs) {
        const bool a = probe(pair.ray, pair.first, hit);
        const bool b = probe(pair.ray, pair.second, spare);
        const float za = hit.normal.z;
        const float zb = spare.normal.z;
        if (a && b && ((za < 0.0f && zb > 0.0f) || (za > 0.0f && zb < 0.0f))) {
            inBetweenSlidableSurfaces = slopeAngle(hit) > slopeLimit && slopeAngle(spare) > slopeLimit;
            return;
        }
    }
    // In a jump the gutter left behind still counts until other ground decides.
    if (!inMidAirFromJump) inBetweenSlidableSurfaces = false;
}

void PlayerController::SlopeSliding() {
    const float dt = world().deltaTime();
    const bool slideCondition = raycastSlopeAngle > slopeLimit && collisionSlopeAngle < 89.0f &&
                                !jumpPerformed && !inMidAirFromJump && slidePossible &&
                                !inBetweenSlidableSurfaces;
    if (!slideCondition) {
        jumpPossible = true;
        sliding = false;
        SlideFriction();
        return;
    }
    jumpPossible =
        uphill ? jumping.allowJumpWhenSlidingFacingUphill : jumping.allowJumpWhenSlidingFacingDownhill;

    const bool capsule = characterBodyInUse();
    if (noCollisionTimer >= 5.0f && !grounded.currentlyGrounded) {
        // Off the slope: fall on from the slide's speed rather than float.
        if (capsule && sliding) moveDirection.y = -gravity;
        sliding = false;
        SlideFriction();
        return;
    }

    if (!sliding) slideSpeed = 1.0f;
    sliding = true;
    if (jumping.doNotIncreaseJumpNumberWhenSliding) currentJumpNumber = 0;

    const Vector3 downSlope(slidingVector.x, -slidingVector.y, slidingVector.z);
    slideMovement = Vector3::Slerp(slideMovement, downSlope, dt * 6.0f);
    const float push = slideSpeed * slopeSlideSpeed2;
    moveDirection.x += slideMovement.x * push;
    moveDirection.z += slideMovement.z * push;

    if (noCollisionTimer < 2.0f || !jumpPossible) {
        if (capsule) {
            moveDirection.y += slideMovement.y * push - 8.0f;
        } else if (rigidBodyInUse() && yVel < gravity * -0.01f && shortRay(hit) &&
                   slopeAngle(hit) > slopeLimit) {
            const Vector3 at = transform().position();
            if (at.y - hit.point.y < 0.2f)
                placeBody({at.x, hit.point.y, at.z});
            else
                moveDirection.y += slideMovement.y * push - 8.0f;
        }
    }
    slideSpeed -= slideMovement.y * dt * gravity;

    if (capsule && !inMidAirFromJump &&
        ((noCollisionTimer > 2.0f && !grounded.currentlyGrounded) || moveDirection.y <= -gravity))
        moveDirection.y = -gravity;
}

// Once off the steep ground the slide's push fades with the friction instead of stopping dead.
void PlayerController::SlideFriction() {
    const float friction = movement.slideFriction;
    if (friction <= 0.0f) {
        slideSpeed = 1.0f;
        return;
    }
    const float dt = world().deltaTime();
    const float rate = inMidAirFromJump ? 24.0f / (1.5f * friction) : 24.0f / friction;
    slideMovement = Vector3::Slerp(slideMovement, Vector3::zero(), dt * rate);
    if (slideMovement == Vector3::zero()) return;

    if (rigidBodyInUse() && !jumpPerformed && !inMidAirFromJump && grounded.currentlyGrounded &&
        noCollisionTimer < 5.0f && shortRay(hit)) {
        const Vector3 at = transform().position();
        placeBody({at.x, hit.point.y, at.z});
    }
    const float push = slideSpeed * slopeSlideSpeed2;
    moveDirection.x += slideMovement.x * push;
    moveDirection.z += slideMovement.z * push;
    slideSpeed -= slideMovement.y * dt * gravity;
}

// The vertical speed at which the current horizontal move runs along the plane of `normal`; a face
// too steep to stand on gives none.
float PlayerController::alongGroundSpeed(Vector3 normal) const {
    if (normal.y < 0.1f) return moveDirection.y;
    return -(normal.x * moveDirection.x + normal.z * moveDirection.z) / normal.y;
}

// The rigid body follows the controller's vertical speed closely enough for the ground corrections to
// help rather than fight the simulation.
bool PlayerController::rigidBodyWindow() const {
    return std::fabs(bodyVelocity().y) <= std::fabs(moveDirection.y) + 1.0f;
}

void PlayerController::PreventBouncing() {
    const bool onGround = grounded.currentlyGrounded;
    if ((onGround || angHit) && jumpPerformed && noCollisionTimer < 5.0f && !inMidAirFromJump)
        jumpPerformed = false;

    const bool rigid = rigidBodyInUse();
    const bool capsule = characterBodyInUse();
    bool under = shortRay(hit);
    if (rigid)
        under =
            rayProbe(pos + transform().forward() / 10.0f, Vector3::down(), 1.0f, noWaterCollisionLayers, hit);
    if (!under || !onGround || jumpPerformed) return;

    if (capsule) {
        if (raycastSlopeAngle <= 1.0f && raycastSlopeAngle >= -1.0f) return;
    } else if (rigid) {
        if (slopeAngle(hit) > slopeLimit) return;
        if (noCollisionTimer >= 2.0f && !rigidBodyWindow()) return;
        if (sliding || inMidAirFromJump || inMidAirFromWallJump) return;
    } else {
        return;
    }

    // Walking down a slope faster than gravity pulls would leave the ground at every step: follow the
    // plane under the feet, and press a little harder where the ground ahead is lower.
    moveDirection.y = std::min(moveDirection.y, alongGroundSpeed(hit.normal));
    const Vector3 f = transform().forward();
    const Vector3 u = transform().up();
    const bool front = rayProbe(pos + f * 0.5f + u, Vector3::down(), 5.0f, noWaterCollisionLayers, frontHit);
    const bool back = rayProbe(pos - f * 0.5f + u, Vector3::down(), 5.0f, noWaterCollisionLayers, backHit);
    if (front && back && frontHit.point.y < backHit.point.y) moveDirection.y -= gravity * world().deltaTime();
}

void PlayerController::ApplyGravity() {
    const bool held = currentlyOnWall || currentlyClimbingWall || turnBack || back2 ||
                      (jumpPressed && grounded.currentlyGrounded);
    if (!held) moveDirection.y -= gravity * world().deltaTime();

    if (characterBodyInUse()) {
        if (moveDirection.y <= -maxFallingSpeed2) moveDirection.y = -maxFallingSpeed2;
    } else if (rigidBodyInUse()) {
        // In the air the move places a rigid body by position and keeps its velocity near 0, so the
        // vertical speed is capped as well as the body's own fall.
        const float falling = std::min(bodyVelocity().y, moveDirection.y);
        if (falling <= -maxFallingSpeed2) moveDirection.y = -maxFallingSpeed2;
    }
    if (headHit) moveDirection.y = 0.0f;
}

void PlayerController::CheckRBForUseGravity() {
    if (!rigidBodyInUse()) return;
    const bool held = currentlyOnWall || currentlyClimbingWall || turnBack || back2 || inWater;
    if (rigidBodyGravity() && !held) rbUsesGravity = true;
    if (held) {
        canChangeRbGravity = true;
        setRigidBodyGravity(false);
    } else if (rbUsesGravity && canChangeRbGravity) {
        setRigidBodyGravity(true);
        canChangeRbGravity = false;
    }
    // Switched off by someone else while free: it stays off.
    if (!rigidBodyGravity() && !held) rbUsesGravity = false;
}

}  // namespace ch
