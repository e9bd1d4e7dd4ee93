/*
 * Picks a target, decides whether the lock-on holds and computes the camera goal for it.
 * LockOnVal1 keeps the candidate list, LockOnVal2 chooses the nearest and measures it, LockOnVal3
 * turns button and range into lockedOn, and LockingOn1 sets lookAt, lookDir and playerPos.
 * lockedOn means the mode is on, while lockedOnToTarget means a valid target is framed; without
 * one the mode recentres behind the hero. The sight test at the end of LockingOn1 sets notBlocked
 * for the next call, and it relies on the height that ArrowPointer measures.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "contract/InputNames.h"
#include "hero/CameraController.h"
#include "hero/CameraControllerParts.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/present/Renderer.h"

// The camera's lock-on: while its button is held the camera frames the nearest tagged target from
// behind the hero, with a bouncing pointer over it; with no target it recentres behind the hero.

namespace ch {

using camera_parts::lookPoint;
using camera_parts::turnTo;

namespace {

bool tagListed(const std::vector<std::string>& tags, const SceneObject& o) {
    return std::find(tags.begin(), tags.end(), o.tag()) != tags.end();
}

/// The collider a target's height is measured on, in the order the pointer looks for one.
Collider* heightCollider(const SceneObject& target) {
    if (auto* c = target.getComponent<CharacterBody>()) return c;
    if (auto* c = target.getComponent<CapsuleCollider>()) return c;
    if (auto* c = target.getComponent<SphereCollider>()) return c;
    return target.getComponent<BoxCollider>();
}

// Without a collider the y scale itself is the height. From scale 1 up the world bounds already
// contain the scale, so bounds 2 high give 2.8. Below 1 the collider's own size is scaled here: a
// capsule of height 2 at scale 0.5 gives 1.4.
float targetHeight(const SceneObject& target) {
    const float s = target.transform().localScale().y;
    Collider* c = heightCollider(target);
    if (!c) return s;
    const Bounds b = c->bounds();
    if (s >= 1.0f) return (b.max().y - b.min().y) * 1.4f;
    if (auto* body = dynamic_cast<CharacterBody*>(c)) return s * body->height() * 1.4f;
    if (auto* capsule = dynamic_cast<CapsuleCollider*>(c)) return s * capsule->height() * 1.4f;
    if (auto* sphere = dynamic_cast<SphereCollider*>(c)) return (s / 1.83f) * sphere->radius() * 4.2f + 0.7f;
    // The cast holds because heightCollider returns one of four types and the other three are
    // ruled out above.
    return s * static_cast<BoxCollider*>(c)->size().y;
}

}  // namespace

// Either reading counts as held, so the lock-on works for an input that reports only a button or
// only an axis.
bool CameraController::lockOnButtonHeld() const {
    const TouchInput& in = world().input();
    const std::string& button = lockingOn.lockOnInputButton;
    return in.getButton(button) || in.getAxis(button) != 0.0f;
}

void CameraController::LockOnVal1() {
    const auto& tags = lockingOn.lockingOnToTags.tagsToLockOnTo;
    // Walks backwards so that erasing an entry does not shift those still to be visited. Empty
    // references have no tag to test and are left to the sweep at the end.
    for (size_t i = targetableObjects.size(); i-- > 0;) {
        const SceneObject* o = targetableObjects[i].get();
        if (o && !tagListed(tags, *o))
            targetableObjects.erase(targetableObjects.begin() + static_cast<long>(i));
    }
    if (closestTarget && !tagListed(tags, *closestTarget)) closestTarget = nullptr;
    // The list survives between calls, so an object is added only if it is not in it yet.
    for (const std::string& tag : tags)
        for (SceneObject* o : world().findAllWithTag(tag))
            if (std::find(targetableObjects.begin(), targetableObjects.end(), o) == targetableObjects.end())
                targetableObjects.emplace_back(o);
    std::erase_if(targetableObjects, [](const Ref<SceneObject>& r) { return !r; });
}

void CameraController::LockOnVal2(const Hero& h) {
    const LockingOnToTags& tags = lockingOn.lockingOnToTags;
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<SceneObject>& candidate : targetableObjects) {
        const SceneObject* o = candidate.get();
        if (!o) continue;
        // Squared distances from the hero are enough for ranking. curDistance ends up as the value
        // of the last candidate looked at, not of the chosen one.
        curDistance = (o->transform().position() - h.position).sqrMagnitude();
        if (curDistance >= best) continue;
        // Keeps the framed target even when another comes nearer. The measurements below are still
        // refreshed for it.
        if (lockedOnToTarget && tags.targetSameObjectWhileLockedOn) continue;
        closestTarget = candidate;
        best = curDistance;
    }
    if (const SceneObject* target = closestTarget.get()) {
        const Vector3 at = target->transform().position();
        distanceFromClosestTarget = Vector3::Distance(h.position, at);
        // The chosen target's own measure, never 0: it divides the look height and the lift.
        dist = std::max(kMinLockOnDist, 4.0f * Vector3::Distance(at, transform().position()));
    }

    const TouchInput& in = world().input();
    // With the default reaches of 6 and 10, a framed target at 8 stays locked while held, and at
    // 11 the lock is dropped. If button and axis both still read as held, canLockOn then stays
    // false until the input is released or the target is within 6, so the lock does not flicker at
    // the edge.
    if (lockedOnToTarget && distanceFromClosestTarget > tags.lockOutDistance)
        canLockOn = false;
    else if (in.getButton(lockingOn.lockOnInputButton) && in.getAxis(lockingOn.lockOnInputButton) != 0.0f &&
             distanceFromClosestTarget > tags.lockInDistance)
        return;  // held on past the reach: stays as it was
    else
        canLockOn = true;
}

void CameraController::LockOnVal3() {
    if (lockingOn.allowLockingOn && canLockOn && lockOnButtonHeld()) {
        lockedOn = true;
        following = false;
    } else if (lockedOn || !lockingOn.allowLockingOn) {
        following = true;
        lockedOn = false;
    }
}

void CameraController::LockingOn1(const Hero& h) {
    if (!lockOnHolds()) {
        lockedOnToTarget = false;
    } else {
        const LockingOnToTags& tags = lockingOn.lockingOnToTags;
        SceneObject* target = closestTarget.get();
        // The reach has two bounds: a new target must be within lockInDistance, but one already
        // framed is kept up to lockOutDistance. notBlocked still holds the result of the previous
        // call here.
        bool valid = target && notBlocked && target->activeInHierarchy() &&
                     (distanceFromClosestTarget <= tags.lockInDistance ||
                      (lockedOnToTarget && distanceFromClosestTarget <= tags.lockOutDistance));
        if (valid) {
            // A target without a renderer passes; a disabled one makes it invalid.
            const Renderer* r = target->getComponentInChildren<Renderer>();
            valid = !r || r->enabled();
        }
        if (valid) {
            Transform& cam = transform();
            const float dt = world().deltaTime();
            const float ph = follow.playerHeight;
            const Vector3 at = target->transform().position();
            const Vector3 drop{0.0f, 2.5f, 0.0f};
            // Coming from first person, the look point starts straight ahead of the camera, so the
            // blend below begins at the current view instead of at an old follow point.
            if (!lockedOnToTarget && inFirstPersonMode)
                lookAt = cam.position() + cam.forward() - Vector3{0.0f, ph + 1.0f, 0.0f};
            lockedOnToTarget = true;
            lookDir = (at - h.position).normalized();
            if (!inFirstPersonMode) {
                // At most 1, since dist is at least 25 once measured. A camera 12.5 m away has a
                // dist of 50 and gives 0.5, so the look point sits lower over a distant target.
                const float k = Mathf::SafeDiv(kMinLockOnDist, dist, 1.0f);
                const Vector3 settled = at + cam.up() * k - drop;
                if (Vector3::Distance(lookAt, settled) <= 0.1f)
                    lookAt = settled;
                else
                    lookAt = Vector3::Slerp(lookAt, at + cam.up() * (height * k) - drop, 8.0f * dt);
                // In water the hero's backward axis takes the part of up, as in RecentrePlacement.
                const Vector3 lift = h.inWater() ? -h.forward : h.up;
                // With the default distances the goal lies 3.35 m behind the hero on the line to
                // the target. At a dist of 25 the lift is 1.924 times the camera height, and it
                // shrinks towards 1.85 as dist grows.
                playerPos = h.position - lookDir * (0.4f + cameraDistance) +
                            lift * (1.85f * (Mathf::SafeDiv(1.0f, dist) + 1.0f) * follow.cameraHeight);
            } else {
                lookAt = Vector3::Slerp(lookAt, at + cam.up() * height - drop, 8.0f * dt);
                playerPos = h.position - h.forward * firstPerson.cameraDistance +
                            Vector3{0.0f, firstPersonCameraHeight, 0.0f};
                cam.setPosition(playerPos);
                turnTo(cam, lookPoint(lookAt, ph, 1.0f));
            }
        } else {
            lockedOnToTarget = false;
            RecentrePlacement(h);
        }
        SetMouseOrbitValues();
        // Keeps the first-person angles on the hero during the lock-on, so a later first-person
        // view starts from its heading.
        heroFirstPersonAngles(h);
        fpOrbitRotation = h.rotation;
    }
    CheckIfLockingOnIsBlocked(h);
    // Has to come last, because the placement above still reads inFirstPersonMode to choose its
    // branch.
    if (lockOnHolds()) endFirstPersonForLockOn(h);
}

// Clears the flags on the camera and on the hero's controller together, so the two do not disagree
// about the mode.
void CameraController::endFirstPersonForLockOn(const Hero& h) {
    inFirstPersonMode = firstPersonButtonPressed = firstPersonStart = false;
    if (h.pc) h.pc->inFirstPersonMode = h.pc->firstPersonButtonPressed = h.pc->firstPersonStart = false;
}

// Also called for a few steps after first person ends in water. Outside first person it only sets
// goals and eases the local rotation; in first person it moves and turns the camera directly.
void CameraController::RecentrePlacement(const Hero& h) {
    Transform& cam = transform();
    const float dt = world().deltaTime();
    cam.setLocalRotation(Quaternion::Slerp(cam.localRotation(), Quaternion::identity(), dt));
    lookDir = h.forward;
    if (!inFirstPersonMode) {
        const float ch = follow.cameraHeight;
        if (!h.inWater()) {
            playerPos = playerOffset + h.up * ch - lookDir * cameraDistance;
        } else {
            // For a swimmer, back is along minus up and above is along minus forward, so the axes
            // swap roles compared with the land case.
            playerPos = playerOffset - h.forward * ch - h.up * cameraDistance;
            BlendLookDirection(h, h.forward, true);
        }
        lookAt = h.position;
        return;
    }
    // Held within this pitch band the first-person view keeps its last swim angles.
    const bool band = yFpDeg >= 41.0f && yFpDeg <= 44.0f;
    if (!band) {
        playerPos = h.position - h.forward * firstPerson.cameraDistance +
                    Vector3{0.0f, firstPersonCameraHeight, 0.0f};
        cam.setPosition(playerPos);
    }
    if (!h.inWater()) {
        cam.setEulerAngles(h.euler);
    } else if (!band) {
        float d = yFpDeg2 - yFpDeg;
        if (yFpDeg >= 42.56255f) d += 357.43744f;
        cam.setEulerAngles({h.euler.x - d, h.euler.y, h.euler.z});
        // Saved for the branch below, which reuses these angles while the pitch stays inside the
        // band.
        oldEuler = cam.eulerAngles();
    } else {
        cam.setEulerAngles(oldEuler);
    }
}

void CameraController::CheckIfLockingOnIsBlocked(const Hero& h) {
    const SceneObject* target = closestTarget.get();
    if (!target) {
        notBlocked = false;
        return;
    }
    const Vector3 at = target->transform().position();
    const Vector3 top = at + Vector3{0.0f, height, 0.0f};
    const Vector3 cam = transform().position();
    auto blocked = [&](Vector3 from, Vector3 to) {
        RaycastHit hit;
        return Physics::linecast(world(), from, to, hit, collisionLayers, QueryTriggers::Ignore);
    };
    // Both lines must be clear: from the camera, and from the hero's column half a metre below
    // camera height, each to the target's top.
    if (blocked(cam, top) || blocked({h.position.x, cam.y - 0.5f, h.position.z}, top)) {
        notBlocked = false;
        return;
    }
    // A third line, starting 1 m above the target's base height, settles it when clear. When it is
    // hit, a low line from near the hero's feet to the target's column decides instead, so an
    // obstacle higher up does not break the lock.
    if (!blocked({h.position.x, at.y + 1.0f, h.position.z}, top)) {
        notBlocked = true;
        return;
    }
    notBlocked = !blocked(h.position + Vector3{0.0f, 0.5f, 0.0f}, {at.x, h.position.y + 0.5f * height, at.z});
}

// Does nothing harmful when there is no pointer. Clearing the reference makes the next
// ArrowPointer call that may show one spawn a new object.
void CameraController::dropPointer() {
    if (SceneObject* p = pointer.get()) world().remove(*p);
    pointer = nullptr;
}

void CameraController::ArrowPointer() {
    SceneObject* target = closestTarget.get();
    if (!target) {
        dropPointer();
        return;
    }
    // Measured before any of the exits below, because the framing and the sight test need the
    // height even when no pointer is shown.
    height = targetHeight(*target);
    const LockingOnToTags& tags = lockingOn.lockingOnToTags;
    if (const Collider* c = heightCollider(*target)) {
        const Bounds b = c->bounds();
        feetPosition = b.min().y;
        headPosition = b.max().y;
    }
    const SceneObject* arrow = tags.arrowPointer.get();
    if (!arrow) {
        dropPointer();
        return;
    }
    // A framed target keeps its pointer past lockInDistance and behind cover; any other must be
    // near and in sight.
    if ((distanceFromClosestTarget > tags.lockInDistance || !notBlocked) && !lockedOnToTarget) {
        dropPointer();
        return;
    }
    // Parts of a switched-off target do not count as switched on.
    bool shows = false;
    for (const Collider* c : target->getComponents<Collider>())
        shows = shows || c->isActiveAndEnabled();
    // The renderer is a fallback for a target with no active collider, and only one on the target
    // itself counts.
    if (!shows) {
        const Renderer* r = target->getComponent<Renderer>();
        shows = r && r->isActiveAndEnabled();
    }
    if (!shows) {
        dropPointer();
        return;
    }
    // The first call only spawns the pointer; its position and rotation are set from the next call
    // on.
    if (!pointer) {
        arrowPointerBounceHeight2 = arrowPointerBounceHeightHalf;
        SceneObject& p = world().spawn(*arrow);
        p.setName(arrow->name());
        pointer = &p;
        return;
    }
    const float half = arrowPointerBounceHeightHalf;
    // The blend only creeps up on its goal, so the bounce turns round early, within two thirds of
    // half. A half of 0.15 gives a window of 0.1, so the offset swings back soon after passing
    // 0.05 on either side.
    const float window = (half / 0.15f) * 0.1f;
    if (std::fabs(arrowPointerBounceHeight2 - arrowBounciness) < window)
        arrowPointerBounceHeight2 = -Mathf::Sign(arrowPointerBounceHeight2) * half;
    arrowBounciness = Mathf::Lerp(arrowBounciness, arrowPointerBounceHeight2,
                                  tags.arrowPointerBounceSpeed * world().deltaTime());
    Transform& p = pointer->transform();
    p.setPosition(target->transform().position() +
                  Vector3{0.0f, height + tags.arrowPointerHeight + arrowBounciness, 0.0f});
    // The template's own rotation is applied first and the turn towards the camera after it, so a
    // tilted arrow model keeps its tilt.
    p.setRotation(Quaternion::LookRotation(transform().position() - p.position()) *
                  arrow->transform().rotation());
}

}  // namespace ch
