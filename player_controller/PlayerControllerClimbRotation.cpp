#include "player_controller/PlayerController.h"

#include <cmath>

#include "platform/core/World.h"

// Climbing: turning with the surface, keeping to the wall and getting unstuck, the snap to the centre.

namespace ch {

namespace {

constexpr int kSideLevels[] = {3, 2, 1, 4, 5, 6};
/// m up the body of the three stuck probes.
constexpr float kStuckHeights[] = {1.0f, 1.1f, 1.2f};

/// The distance in x and z only.
float flatDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

// One set of six rotation probes from P + Dk + `startSide` to P + Dk + `endSide`; on its first find the
// climbing target turns to face the surface found (when `aim`).
bool PlayerController::rotationProbeSet(Vector3 startSide, Vector3 endSide, float state, bool aim) {
    const Vector3 at = transform().position();
    for (int level : kSideLevels) {
        const Vector3 from = at + climbDetectorHeight(level);
        if (!findsClimbable(from + startSide, from + endSide)) continue;
        if (aim) {
            rotationNormal = Quaternion::LookRotation(-hit.normal, Vector3::up());
            rotationState = state;
        }
        return true;
    }
    return false;
}

void PlayerController::WallClimbingRotation() {
    if (!currentlyClimbingWall || pullingUp) {
        lastYPosOnWall = 0.0f;
        climbHeightReferenceSet = false;
        climbingHeight = transform().position().y;
        hasNotMovedOnWallYet = true;
        return;
    }
    const TouchInput& input = world().input();
    const float horizontal = input.getAxis(InputAxes::Horizontal);
    const float vertical = input.getAxis(InputAxes::Vertical);
    const Quaternion rotation = transform().rotation();
    const bool turnSettled = rotation == lastRot3;

    // A new target is looked for only once the last turn has settled or the sideways push changes
    // side, and only while the climber moves or pushes sideways (or has not moved since the grab).
    if (((turnSettled || axisChanged) && (climbingMovement > 0.0f || horizontal != 0.0f)) ||
        hasNotMovedOnWallYet) {
        const Vector3 right = transform().right();
        const Vector3 reach = transform().forward() * (1.0f + climbingSurfaceDetectorsLength2);
        const bool turning = rotation != lastRot2;
        if ((horizontal > 0.0f || turning) && wallIsClimbable) {
            rotationProbeSet(Vector3::zero(), right / 3.0f, 4.0f, horizontal > 0.0f);
        } else if ((horizontal < 0.0f || turning) && wallIsClimbable) {
            rotationProbeSet(Vector3::zero(), -right / 3.0f, 4.0f, horizontal < 0.0f);
        } else {
            const bool found = rotationProbeSet(Vector3::zero(), reach, 1.0f, true) ||
                               rotationProbeSet(right / 4.5f, right / 4.5f + reach, 1.0f, true) ||
                               rotationProbeSet(-right / 4.5f, -right / 4.5f + reach, 1.0f, true) ||
                               rotationProbeSet(right / 2.0f, -right / 2.0f + reach, 2.0f, true) ||
                               rotationProbeSet(-right / 2.0f, right / 2.0f + reach, 3.0f, true);
            // Nothing climbable around a climber out of touch for five steps: it lets go.
            if (!found && noCollisionTimer >= 5.0f && !wallIsClimbable) currentlyClimbingWall = false;
        }
    }

    if (climbingMovement > 0.0f || horizontal != 0.0f || vertical != 0.0f) hasNotMovedOnWallYet = false;
    axisChanged =
        (horizontal > 0.0f && horizontalAxis <= 0.0f) || (horizontal < 0.0f && horizontalAxis >= 0.0f);
    horizontalAxis = horizontal;
    lastRot3 = transform().rotation();

    if (rotationState != 0.0f) {
        const float dt = world().deltaTime();
        const float rate =
            finishedRotatingToWall ? climbRotationSpeed2 : 2.0f * rotationToClimbableObjectSpeed2;
        const Quaternion turned = Quaternion::Slerp(transform().rotation(), rotationNormal, rate * dt);
        if (turned.isFinite()) transform().setRotation(turned);
    }
    if (stayUpright2) levelBody();
}

// The first of the three stuck probes along the body's forward (`length` m) that hits anything.
bool PlayerController::stuckProbe(float length) {
    const Vector3 at = transform().position();
    const Vector3 up = transform().up();
    const Vector3 forward = transform().forward();
    for (float height : kStuckHeights)
        if (lineProbe(at + up * height, at + up * height + forward * length, noWaterCollisionLayers, hit))
            return true;
    return false;
}

void PlayerController::CheckIfStuck() {
    if (pushAgainstWallIfPlayerIsStuck2) {
        // Keep to the wall: a climber drifted away from it (and out of touch) steps back toward it.
        if (stuckProbe(1.0f)) {
            const Vector3 at = transform().position();
            const float d = flatDistance(hit.point, at);
            distFromWallWhenStuck = d;
            if (!currentlyClimbingWall) {
                firstDistFromWallWhenStuck = 0.0f;
            } else {
                const bool drifted = d >= 0.35f || (firstDistFromWallWhenStuck != 0.0f &&
                                                    d >= firstDistFromWallWhenStuck + 0.05f);
                if (!pullingUp && drifted && noCollisionTimer >= 5.0f)
                    placeBody(at + transform().forward() / 30.0f);
                if (firstDistFromWallWhenStuck == 0.0f) firstDistFromWallWhenStuck = d;
            }
        }
        if (climbedUpAlready) UnstickClimber();
        lastPos = transform().position();
    }
    lastRot2 = transform().rotation();
}

// The stick is pushed but the body does not move: it is placed back out along the wall's normal.
void PlayerController::UnstickClimber() {
    const TouchInput& input = world().input();
    const float rawH = input.getAxisRaw(InputAxes::Horizontal);
    const float rawV = input.getAxisRaw(InputAxes::Vertical);
    const Movement::SideScrolling& scroll = movement.sideScrolling;
    const bool unlocked = !scroll.lockMovementOnXAxis && !scroll.lockMovementOnZAxis;

    if (stuckInSamePos && !pullingUp) {
        if (noCollisionTimer > 25.0f) stuckInSamePosNoCol = true;
    } else {
        stuckInSamePosNoCol = false;
    }

    const bool pushed = (unlocked && rawH != 0.0f) || rawV != 0.0f;
    if (!pullingUp && !(currentlyClimbingWall && climbingMovement > 0.0f && pushed)) return;

    const Vector3 at = transform().position();
    const bool notMoved = (at - lastPos).sqrMagnitude() < 1e-10f;
    if (notMoved && noCollisionTimer < 5.0f) {
        if (stuckProbe(0.5f)) distFromWallWhenStuck = flatDistance(hit.point, at);
        const bool pushedHard = (unlocked && std::fabs(rawH) > 0.1f) || std::fabs(rawV) > 0.1f;
        if (!hasNotMovedOnWallYet && pushedHard) stuckInSamePos = true;
    }

    // Freed once the body turns or moves again. Moving sideways counts too: a climber that sets off
    // sideways from rest is flagged in its first step (its move comes after this test), and would
    // otherwise be pushed off the wall step after step while it climbs along it.
    const Vector3 moved = at - lastPos;
    const bool movedAlong = std::fabs(moved.x) > 0.001f || std::fabs(moved.z) > 0.001f;
    if (transform().rotation() != lastRot2 || std::fabs(moved.y) > 0.001f || movedAlong ||
        (stuckInSamePosNoCol && noCollisionTimer < 2.0f))
        stuckInSamePos = stuckInSamePosNoCol = false;

    if (!characterBodyInUse()) return;
    const Vector3 forward = transform().forward();
    if (!pullingUp) {
        if (!stuckInSamePos) return;
        if (stuckProbe(0.5f)) {
            // Out along the normal by about the distance measured from the wall (1/3.5 when none was).
            const float out = distFromWallWhenStuck == 0.0f
                                  ? 1.0f / 3.5f
                                  : 0.07f * distFromWallWhenStuck / (0.2601f * 0.2601f);
            placeBody({hit.point.x + hit.normal.x * out, at.y, hit.point.z + hit.normal.z * out});
        } else if ((notMoved && transform().rotation() == lastRot2) || noCollisionTimer < 2.0f) {
            placeBody(at - forward / 100.0f);
        }
    } else if (noCollisionTimer < 5.0f && notMoved) {
        placeBody(at - forward / 25.0f + transform().up() / 15.0f);
    }
}

void PlayerController::SnapToCenter() {
    if (snapToCenterOfObject2 && (turnBack || back2)) snappingToCenter = true;
    bool mayMove = true;
    if (currentlyClimbingWall && !pullingUp && !turnBack) {
        snapTimer += kStepTimerTick;
    } else if (turnBack) {
        if (wallIsClimbable || currentlyClimbingWall) snapTimer += kStepTimerTick;
        mayMove = turnBackTimer >= 0.1f;
    } else if (back2) {
        snapTimer += kStepTimerTick;
    } else {
        snapTimer = 0.0f;
        snappingToCenter = false;
        return;
    }
    if (snappingToCenter && snapTimer < 0.6f && mayMove) {
        const float pull = turnBack || back2 ? 13.0f : 15.0f;
        moveBody(centerPoint * (pull * world().deltaTime()));
    }
}

}  // namespace ch
