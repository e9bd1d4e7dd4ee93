/*
 * Turns physics callbacks into state that the ground, sliding and climbing code reads later. For
 * the two collision callbacks, TouchedPoint stores the geometry of a contact and TouchedObject
 * then reacts to the tag of the thing touched. The trigger callback skips the geometry and handles
 * only platforms and water.
 */
#include "player_controller/PlayerController.h"

#include "platform/core/World.h"
#include "platform/physics/CharacterHit.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

// Contacts of the hero's body: the capsule's touches during its moves, the rigid body's collisions
// and the triggers the body stays in.

namespace ch {

void PlayerController::onCharacterHit(const CharacterHit& contact) {
    TouchedPoint(contact.point, contact.normal);
    if (SceneObject* touched = contact.object()) TouchedObject(*touched);
}

void PlayerController::onCollisionStay(const Collision& collision) {
    // Each point overwrites the fields set by the one before, so the last finite contact decides.
    for (const ch::ContactPoint& point : collision.contacts)
        TouchedPoint(point.point, point.normal);
    if (SceneObject* touched = collision.object()) TouchedObject(*touched);
}

void PlayerController::onTriggerStay(Collider& other) {
    SceneObject& volume = other.object();
    if (allowMovingPlatformSupport && !movingPlatformTag.empty() && volume.compareTag(movingPlatformTag))
        PlatformAttach(volume);
    if (volume.layer() == Layers::Water && swimming.allowSwimming) {
        noCollisionWithWaterTimer = 0.0f;
        noCollisionWithWaterSplashTimer = 0.0f;
    }
}

void PlayerController::TouchedPoint(Vector3 point, Vector3 normal) {
    // A non-finite value would spread into the slope angles and slidingVector, so the whole
    // contact is dropped and the earlier values stay.
    if (!point.isFinite() || !normal.isFinite()) return;
    contactPoint = point;
    collisionSlopeAngle = Vector3::Angle(Vector3::up(), normal);
    noCollisionTimer = 0.0f;
    // Each contact decides: a touch low on the body is ground, not wall.
    collidingWithWall = point.y > colliderBottom.y + 0.5f;

    // Here the angle is the tilt from level: normal (0.8, 0.6, 0) gives about 53 degrees, so a
    // slopeLimit of 45 makes it the slidingVector for SlopeSliding.
    slidingAngle = Vector3::Angle(normal, Vector3::up());
    if (slidingAngle >= slopeLimit && normal.y != 0.0f)
        slidingVector = normal;
    else
        slidingVector = Vector3::zero();
    const Vector3 horizontalMove(moveDirection.x, 0.0f, moveDirection.z);
    slidingAngle = Vector3::Angle(normal, horizontalMove);
    // Above 90 the hero moves into the face. With slopeLimit 45, 140 leaves 50 and becomes 45,
    // while 120 leaves 30 and becomes 0.
    if (slidingAngle > 90.0f) slidingAngle = slidingAngle - 90.0f >= slopeLimit ? slopeLimit : 0.0f;
}

void PlayerController::TouchedObject(SceneObject& touched) {
    const TouchInput& input = world().input();
    const bool stickPushed =
        input.getAxisRaw(InputAxes::Horizontal) != 0.0f || input.getAxisRaw(InputAxes::Vertical) != 0.0f;
    if (!climbableTag2.empty() && touched.compareTag(climbableTag2) && wallIsClimbable &&
        jumpedOffClimbableObjectTimer >= 0.3f && stickPushed) {
        // The snap and the body stop belong to the first touch, so both tests must run before
        // currentlyClimbingWall is set.
        if (snapToCenterOfObject2 && !snappingToCenter && !currentlyClimbingWall) {
            snapTimer = 0.0f;
            snappingToCenter = true;
        }
        if (!currentlyClimbingWall && rigidBodyInUse()) stopRigidBody();
        currentlyClimbingWall = true;
        climbDirection = Vector3::zero();
        swimDirection = Vector3::zero();
        swimmingMovementSpeed = 0.0f;
        moveDirection = Vector3::zero();
        moveSpeed = 0.0f;
        swimmingMovementTransferred = true;
        inMidAirFromJump = false;
        inMidAirFromWallJump = false;
    }
    if (allowMovingPlatformSupport && !movingPlatformTag.empty() && touched.compareTag(movingPlatformTag))
        PlatformAttach(touched);
}

}  // namespace ch
