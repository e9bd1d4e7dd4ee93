/*
 * Gives the movement steps one set of calls for moving, placing and probing, whether the hero is
 * driven by a capsule or a rigid body. PickBody() has to run first, since most methods act on the
 * pointer it stores. The capsule is used while it is enabled, and the rigid body is the fallback.
 * With no usable body, moves do nothing and readings fall back to neutral values.
 */
#include "player_controller/PlayerController.h"

#include "platform/core/World.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

// The body the steps move and the probes they cast: the only part of the controller that talks to the
// physics directly.

namespace ch {

void PlayerController::PickBody() {
    CharacterBody* capsule = object().getComponent<CharacterBody>();
    // An enabled capsule wins over a rigid body, and storing one pointer clears the other. When
    // neither is found, both pointers keep what they held.
    if (capsule && capsule->enabled()) {
        characterController = capsule;
        rigidBody = nullptr;
    } else if (RigidBody* body = object().getComponent<RigidBody>()) {
        rigidBody = body;
        characterController = nullptr;
    }
}

bool PlayerController::characterBodyInUse() const {
    const CharacterBody* capsule = characterController.get();
    return capsule && capsule->enabled();
}

bool PlayerController::rigidBodyInUse() const {
    return rigidBody && !characterBodyInUse();
}

void PlayerController::stopRigidBody() {
    if (RigidBody* body = rigidBody.get()) body->setVelocity(Vector3::zero());
}

void PlayerController::moveBody(Vector3 displacement) {
    // A NaN or infinite displacement is dropped whole, because adding it to a position would leave
    // that position unusable for later steps.
    if (!displacement.isFinite()) return;
    if (characterBodyInUse())
        characterController->move(displacement);
    else if (RigidBody* body = rigidBody.get())
        body->movePosition(body->position() + displacement);
}

// A launch moves the capsule at once and sets a rigid body going, whichever of the two the hero has.
void PlayerController::launchBody() {
    if (!moveDirection.isFinite()) return;
    CharacterBody* capsule = object().getComponent<CharacterBody>();
    // move() takes a distance, so the speed is scaled by the step: 10 up at a step of 0.02 s moves
    // 0.2. The rigid body takes the speed unscaled. A hero with both components gets both.
    if (capsule && capsule->enabled()) capsule->move(moveDirection * world().deltaTime());
    if (RigidBody* body = object().getComponent<RigidBody>()) body->setVelocity(moveDirection);
}

float PlayerController::colliderBottomHeight() const {
    if (characterBodyInUse()) return characterController->bounds().min().y;
    // Without a capsule in use, the first enabled solid collider decides, even if another reaches
    // lower; with none, the object's own position stands in.
    for (const Collider* collider : object().getComponents<Collider>())
        if (collider->enabled() && !collider->isTrigger()) return collider->bounds().min().y;
    return transform().position().y;
}

bool PlayerController::lineProbe(Vector3 from, Vector3 to, LayerMask mask, RaycastHit& out) const {
    return Physics::linecast(world(), from, to, out, mask);
}

bool PlayerController::rayProbe(Vector3 origin, Vector3 direction, float length, LayerMask mask,
                                RaycastHit& out) const {
    return Physics::raycast(world(), origin, direction, out, length, mask);
}

bool PlayerController::solidBelow(Vector3 origin, float length, LayerMask mask) const {
    RaycastHit probe;
    // Triggers are skipped so that a trigger volume below the hero is not taken for a floor.
    return Physics::raycast(world(), origin, Vector3::down(), probe, length, mask, QueryTriggers::Ignore);
}

Vector3 PlayerController::bodyVelocity() const {
    if (characterBodyInUse()) return characterController->velocity();
    if (const RigidBody* body = rigidBody.get()) return body->velocity();
    return Vector3::zero();
}

void PlayerController::setRigidBodyVelocity(Vector3 velocity) {
    if (!velocity.isFinite()) return;
    if (RigidBody* body = rigidBody.get()) body->setVelocity(velocity);
}

void PlayerController::placeBody(Vector3 position) {
    if (!position.isFinite()) return;
    // The capsule is placed through the transform, not through move(), so it goes to the position
    // itself instead of travelling a distance.
    if (characterBodyInUse())
        transform().setPosition(position);
    else if (RigidBody* body = rigidBody.get())
        body->movePosition(position);
}

// The lunge pushes whatever capsule the hero has, even one another component switched off (its move
// then does nothing).
void PlayerController::lungeBody(Vector3 displacement) {
    if (!displacement.isFinite()) return;
    if (CharacterBody* capsule = object().getComponent<CharacterBody>()) capsule->move(displacement);
}

float PlayerController::bodySkin() const {
    return characterBodyInUse() ? characterController->skinWidth() : 0.0f;
}

bool PlayerController::rigidBodyGravity() const {
    const RigidBody* body = rigidBody.get();
    return body && body->useGravity();
}

void PlayerController::setRigidBodyGravity(bool on) {
    if (RigidBody* body = rigidBody.get()) body->setUseGravity(on);
}

bool PlayerController::headRoomClear() {
    const Vector3 at = transform().position();
    RaycastHit probe;
    // feetPositionNew and headPositionNew are used as world heights and must be up to date before
    // the call. The probe is a single line through the hero's centre, so an obstacle off to the
    // side is not noticed.
    return !lineProbe({at.x, feetPositionNew, at.z}, {at.x, headPositionNew, at.z}, noWaterCollisionLayers,
                      probe);
}

void PlayerController::levelBody() {
    // Keeps the heading and drops pitch and roll: angles of (10, 90, 5) become (0, 90, 0).
    const float yaw = transform().eulerAngles().y;
    transform().setRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
}

}  // namespace ch
