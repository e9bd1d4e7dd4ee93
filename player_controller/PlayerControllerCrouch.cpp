/*
 * Crouching runs in two stages that share the crouching flag. CrouchToggle turns key presses,
 * ground contact and head room into that flag without touching the collider;
 * ChangeColliderHeightForCrouch then shrinks or restores the collider to match. The second stage
 * also records the standing size while the hero is upright, so it has to run at least once
 * standing before a crouch can scale from real values.
 */
#include "player_controller/PlayerController.h"

#include <functional>

#include "contract/AnimationNames.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/SphereCollider.h"

// Crouching: the toggle, the smaller collider and the head room needed to stand up again.

namespace ch {

namespace {

Vector3 withY(Vector3 v, float y) {
    v.y = y;
    return v;
}

// What crouching scales on a rigid-body hero: a capsule's height, a sphere's radius or a box's height,
// each with the centre height.
struct CrouchShape {
    Collider* collider = nullptr;
    std::function<float()> centerY;
    std::function<float()> size;
    std::function<void(float centerY, float size)> resize;
};

// The first collider found wins, in the order capsule, sphere, box. The callbacks hold a plain
// pointer to that component, so the result must not outlive it.
CrouchShape crouchShapeOf(SceneObject& hero) {
    if (auto* c = hero.getComponent<CapsuleCollider>())
        return {c, [c] { return c->center().y; }, [c] { return c->height(); },
                [c](float y, float s) {
                    c->setCenter(withY(c->center(), y));
                    c->setHeight(s);
                }};
    if (auto* c = hero.getComponent<SphereCollider>())
        return {c, [c] { return c->center().y; }, [c] { return c->radius(); },
                [c](float y, float s) {
                    c->setCenter(withY(c->center(), y));
                    c->setRadius(s);
                }};
    if (auto* c = hero.getComponent<BoxCollider>())
        return {c, [c] { return c->center().y; }, [c] { return c->size().y; },
                [c](float y, float s) {
                    c->setCenter(withY(c->center(), y));
                    c->setSize(withY(c->size(), s));
                }};
    // With no supported collider the callbacks are empty and calling one would throw, so callers
    // test the collider pointer first.
    return {};
}

}  // namespace

void PlayerController::CrouchToggle() {
    const TouchInput& input = world().input();
    const bool keyPressed = input.getKeyDown(kCrouchKeyA) || input.getKeyDown(kCrouchKeyB);

    if (!movement.crouching.allowCrouching) {
        canCrouch = false;
        crouching = false;
    } else {
        // `finishedCrouching` is cleared only here and set again below, so a frame toggles at most once.
        if (!canCrouch && keyPressed && finishedCrouching) {
            crouchCancelsAttack = true;
            canCrouch = true;
            finishedCrouching = false;
        } else if (keyPressed && finishedCrouching && headRoomClear()) {
            canCrouch = false;
            crouching = false;
            crouchCancelsAttack = true;
            finishedCrouching = false;
        }
        // canCrouch is the request and crouching the actual state. A press in mid-air sets only
        // the request, and the crouch begins on the first call that finds the hero grounded.
        if (grounded.currentlyGrounded && canCrouch && !crouching) {
            crouching = true;
            crouchCancelsAttack = true;
        }
        // A crouched hero that grabs a wall stands up as soon as there is room.
        if (crouching && (currentlyClimbingWall || currentlyOnWall) && headRoomClear()) {
            finishedCrouching = false;
            // The request is dropped together with the state; otherwise the hero would crouch
            // again on the next grounded call.
            canCrouch = false;
            crouching = false;
        }
    }

    if (Animator* a = animator.get()) a->setBool(AnimParams::Crouch, crouching);
    finishedCrouching = true;
    // True whenever the hero stands; while crouched it depends on there being room to rise.
    canCrouchToAction = !crouching || headRoomClear();
}

void PlayerController::ChangeColliderHeightForCrouch() {
    canCrouchToAction = !crouching || headRoomClear();
    const float factor = movement.crouching.crouchColliderHeightMultiple;
    const float height = transform().position().y;

    auto recordStanding = [&](float centerY, float size, const Bounds& bounds) {
        originalColliderY = centerY;
        originalColliderHeight = size;
        feetPosition = bounds.min();
        headPosition = bounds.max();
        oldYPos = height;
    };

    if (characterBodyInUse()) {
        CharacterBody& body = *characterController;
        if (!crouching) {
            // The restore must come before recordStanding, or the crouched size would be saved as
            // the standing one. It runs only after a crouch, so a size set elsewhere while the
            // hero stands is kept and recorded.
            if (colliderAdjusted) {
                body.setCenter(withY(body.center(), originalColliderY));
                body.setHeight(originalColliderHeight);
            }
            colliderAdjusted = false;
            recordStanding(body.center().y, body.height(), body.bounds());
        } else if (!colliderAdjusted) {
            body.setCenter(withY(body.center(), originalColliderY * factor));
            body.setHeight(originalColliderHeight * factor);
            colliderAdjusted = true;
        }
    } else if (rigidBodyInUse()) {
        if (CrouchShape shape = crouchShapeOf(object()); shape.collider) {
            if (crouching) {
                // Scaling starts from the recorded standing values, not the current ones, so
                // repeating it on each crouched call does not shrink the shape further. With a
                // factor of 0.5, height 2 and centre 1 give 1 and 0.5 every time.
                shape.resize(originalColliderY * factor, originalColliderHeight * factor);
                colliderAdjusted = true;
            } else {
                if (colliderAdjusted) shape.resize(originalColliderY, originalColliderHeight);
                colliderAdjusted = false;
                recordStanding(shape.centerY(), shape.size(), shape.collider->bounds());
            }
        }
    }

    // While crouched these follow the body up and down from where it crouched.
    feetPositionNew = feetPosition.y + (height - oldYPos);
    headPositionNew = headPosition.y + (height - oldYPos);
}

}  // namespace ch
