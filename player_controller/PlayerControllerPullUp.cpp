#include "player_controller/PlayerController.h"

#include <cmath>

#include "platform/core/World.h"

// Climbing: pulling up over the top edge onto the top.

namespace ch {

// The probe slants down from 2.5 m above the climber onto the top surface just past the edge.
bool PlayerController::pullUpLocationProbe() {
    const Vector3 at = transform().position();
    const Vector3 up = transform().up();
    const Vector3 forward = transform().forward();
    return lineProbe(at + up * 2.5f + forward * 0.8f + pullUpLocationForward2,
                     at + up * 0.8f + forward / 1.75f + pullUpLocationForward2, noWaterCollisionLayers, hit);
}

void PlayerController::StartPullUpIfAsked() {
    const float rawV = world().input().getAxisRaw(InputAxes::Vertical);
    if (currentlyClimbingWall && pullUpAtTop2 && transform().rotation() == lastRot2 && wallIsClimbable &&
        rawV > 0.0f && pullUpLocationProbe())
        pullUpLocationAcquired = movingToPullUpLocation = pullingUp = true;
}

void PlayerController::PullingUpClimbableObject() {
    if (!pullingUp) {
        pullingUpTimer = 0.0f;
        return;
    }
    pullingUpTimer += kStepTimerTick;
    if (pullUpLocationAcquired) {
        pullUpLocationAcquired = false;
        if (!pullUpLocationProbe()) {
            // Nothing to stand on up there any more: the climber keeps hanging where it is rather
            // than heading for a point found on an earlier pull-up.
            movingToPullUpLocation = pullingUp = false;
            return;
        }
        hitPoint = hit.point;
    }

    const float dt = world().deltaTime();
    const bool timedOut = pullingUpTimer > std::fabs(pullUpSpeed * 0.25f) && onWallLastUpdate;
    const auto towards = [&](Vector3 target) {
        movementVector = (target - transform().position()).normalized() * pullUpSpeed;
        moveBody(movementVector * dt);
    };

    if (movingToPullUpLocation) {
        const Vector3 at = transform().position();
        towards({at.x, hitPoint.y + transform().up().y / 10.0f, at.z});
    }
    const Vector3 at = transform().position();
    const Vector3 aboveTop(at.x, hitPoint.y + transform().up().y / 10.0f, at.z);
    if (Vector3::Distance(at, aboveTop) <= 0.2f || timedOut) {
        pullUpLocationAcquired = movingToPullUpLocation = false;
    }
    if (!movingToPullUpLocation) {
        levelBody();
        towards(hitPoint + transform().forward() / 10.0f);
    }
    const Vector3 onTop = hitPoint + transform().forward() / 10.0f;
    if (Vector3::Distance(transform().position(), onTop) <= 0.2f || timedOut)
        movingToPullUpLocation = currentlyClimbingWall = wallIsClimbable = pullingUp = false;
}

}  // namespace ch
