/*
 * Detects that the hero has stepped off the top of a climbable surface, turns it to face that
 * surface and hangs it just below the edge. `TurnToGrabLadder` is the entry point:
 * `WalkedOffTheTop` checks for a drop and works out the hang point and rotation, `TurnBackStep`
 * eases the hero there over several steps, and `GrabBackOn` hands over to climbing. `turnBack`
 * means the turn is under way and `back2` that it has ended and the grab is due. The probes leave
 * their result in the shared `hit`, so the order of the casts matters wherever `hit` is read
 * afterwards.
 */
#include "player_controller/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "contract/AnimationNames.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"

// Climbing: walking off the top edge of a climbable surface turns the hero round and grabs back on just
// below the edge.

namespace ch {

namespace {

/// m below the body of the middle lines.
constexpr float kMiddleDepths[] = {0.05f, 0.15f, 0.25f};

/// Degrees from the horizontal of a surface with this normal.
float slopeOf(Vector3 normal) {
    // The clamp matters because rounding can push a unit normal's y just past 1, where `acos`
    // returns NaN. A floor gives 0, a y of 0.5 gives 60, a wall 90 and a ceiling 180.
    return std::acos(std::clamp(normal.y, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

}  // namespace

// The ledge lines of one level and side: the precheck's, or the turn cases' (`turn`).
PlayerController::LedgeLines PlayerController::ledgeLines(int level, float side, bool turn) const {
    const Vector3 at = transform().position();
    const Vector3 up = transform().up();
    const Vector3 forward = transform().forward();
    const Vector3 right = transform().right();
    const Vector3 heights[] = {firstSideLedgeDetectorsHeight2 - up * 0.1f,
                               secondSideLedgeDetectorsHeight2 - up * 0.5f,
                               thirdSideLedgeDetectorsHeight2 - up * 1.0f};
    // Levels count from 1, and the clamp keeps the array index valid. With zero detector offsets
    // they lie 0.1, 0.5 and 1.0 m below the body.
    const Vector3 base = at + spaceBelowNeededToGrabBackOnForward2 + heights[std::clamp(level, 1, 3) - 1];
    LedgeLines lines;
    // `side` is -1 for left and 1 for right and mirrors both lines. Line a runs out to that side,
    // while line c runs back past the hero to the opposite side. Line b is a traced in reverse by
    // the caller, so it needs no fields here.
    if (turn) {
        lines.aFrom = base + forward * 0.25f;
        lines.aTo = base + forward * 0.5f + right * (0.25f * side) + sideLedgeDetectorsLength2 +
                    sideLedgeDetectorsWidth2 * side;
        lines.cFrom = base + forward / 3.0f;
        lines.cTo = base - forward * 0.25f - right * (0.25f * side) - sideLedgeDetectorsLength2;
    } else {
        lines.aFrom = base + forward * 0.5f;
        lines.aTo = base + forward * 0.25f + right * (0.5f * side) + sideLedgeDetectorsLength2 +
                    sideLedgeDetectorsWidth2 * side;
        lines.cFrom = base + forward * 0.5f;
        lines.cTo = base - forward * 0.5f - right * (0.5f * side) - sideLedgeDetectorsLength2;
    }
    return lines;
}

// A ledge beside the edge: one chain a(1) b(1) / a(2) c(2) b(2) / a(3) c(3) b(3) finds the surface on
// every line, and then c(1) does too.
bool PlayerController::ledgeTest(float side, bool turn) {
    const LedgeLines l1 = ledgeLines(1, side, turn);
    // Level 1 leaves out its c line here because the return statement requires it whichever level
    // passed.
    bool chain = findsClimbable(l1.aFrom, l1.aTo) && findsClimbable(l1.aTo, l1.aFrom);
    for (int level = 2; level <= 3 && !chain; ++level) {
        const LedgeLines l = ledgeLines(level, side, turn);
        chain = findsClimbable(l.aFrom, l.aTo) && findsClimbable(l.cFrom, l.cTo) &&
                findsClimbable(l.aTo, l.aFrom);
    }
    return chain && findsClimbable(l1.cFrom, l1.cTo);
}

// A steep face of the surface under the edge ahead, with room below it to hang from.
bool PlayerController::middleTest(bool turn) {
    const Vector3 at = transform().position();
    const Vector3 up = transform().up();
    const Vector3 forward = transform().forward();
    const Vector3 base = at + spaceBelowNeededToGrabBackOnForward2;
    const Vector3 start = base + (turn ? forward / 3.5f : forward * 0.5f);
    bool steep = false;
    // Nearer end points are tried before farther ones, and shallow depths before deep ones. The
    // first climbable face steeper than 45 degrees wins and stays in `hit`.
    for (float back : {0.25f, 0.5f}) {
        for (float depth : kMiddleDepths)
            if ((steep = findsClimbable(start - up * depth, base - forward * back - up * depth) &&
                         slopeOf(hit.normal) > 45.0f))
                break;
        // The inner break leaves only the depth loop. Without this one the next pass would
        // overwrite both `steep` and the face in `hit`.
        if (steep) break;
    }
    if (!steep) return false;
    // Steps about 0.22 m out from the face, then looks down from 0.5 m above the body to 1.5 m
    // below it. `drop` is separate so that `hit` keeps the face.
    const Vector3 out = hit.point + hit.normal / 4.545454f;
    RaycastHit drop;
    return !lineProbe({out.x, at.y + 0.5f * up.y, out.z},
                      {out.x, at.y - 1.5f * up.y - spaceBelowNeededToGrabBackOnHeight2.y, out.z},
                      noWaterCollisionLayers, drop);
}

// A turn already under way skips the trigger and goes on. `GrabBackOn` is called even when no turn
// starts, because `back2` alone is enough for it to finish a grab.
void PlayerController::TurnToGrabLadder() {
    AdvanceProfileIndex();
    fifthTest = ledgeTest(-1.0f, false) || ledgeTest(1.0f, false) || middleTest(false);

    if (!turnBack) {
        if (!WalkedOffTheTop()) {
            GrabBackOn();
            return;
        }
    }
    TurnBackStep();
    GrabBackOn();
}

// The trigger and the set-up of a turn; true when a turn is under way.
bool PlayerController::WalkedOffTheTop() {
    const TouchInput& input = world().input();
    const bool pushed =
        input.getAxisRaw(InputAxes::Horizontal) != 0.0f || input.getAxisRaw(InputAxes::Vertical) != 0.0f;
    // Needs stick input and a hero that is neither climbing, at a climbable wall, nor waiting to
    // finish an earlier grab.
    if (!pushed || wallIsClimbable || back2 || currentlyClimbingWall) return false;

    const Vector3 at = transform().position();
    const Vector3 up = transform().up();
    const Vector3 forward = transform().forward();
    const Vector3 down = up * 2.0f + spaceBelowNeededToGrabBackOnHeight2;
    RaycastHit probe;
    const Vector3 front = at + up * 0.5f;
    if (lineProbe(front, front + forward / 1.5f + spaceInFrontNeededToGrabBackOn2, noWaterCollisionLayers,
                  probe))
        return false;
    // Both drops, 0.25 m and about 0.67 m ahead, must be free from 0.5 m above the body to 1.5 m
    // below it. A step or low ledge within that reach stops the turn.
    const Vector3 nearDrop = at + forward * 0.25f + up * 0.5f + spaceBelowNeededToGrabBackOnForward2;
    if (lineProbe(nearDrop, nearDrop - down, noWaterCollisionLayers, probe)) return false;
    const Vector3 farDrop = at + forward / 1.5f + up * 0.5f + spaceInFrontNeededToGrabBackOn2;
    if (lineProbe(farDrop, farDrop - down, noWaterCollisionLayers, probe)) return false;

    // Only remembers which flag to raise, since the frame test further down can still refuse the
    // turn. A ledge on the left selects a turn to the right, and the other way round.
    bool* caseFlag = nullptr;
    if (ledgeTest(-1.0f, true))
        caseFlag = &turnBackRight;
    else if (ledgeTest(1.0f, true))
        caseFlag = &turnBackLeft;
    else if (middleTest(true))
        caseFlag = &turnBackMiddle;
    if (!caseFlag) {
        turnBackMiddle = turnBackLeft = turnBackRight = turnBack = false;
        return false;
    }
    fifthTest = true;

    // Face the surface under the edge (or simply turn round when no face is found).
    RaycastHit face;
    // Looks back at the hero from 1 m ahead, about 0.11 m below the body and then 0.05 m below it.
    // The second height gives another chance when the first misses or finds too flat a face.
    const bool faced = (rayProbe(at + forward - up / 9.0f, -forward, 3.0f, noWaterCollisionLayers, face) &&
                        slopeOf(face.normal) >= 45.0f) ||
                       (rayProbe(at + forward - up / 20.0f, -forward, 3.0f, noWaterCollisionLayers, face) &&
                        slopeOf(face.normal) >= 45.0f);
    const Vector3 away = faced ? face.normal : forward;
    backRotation = Quaternion::LookRotation(-away, Vector3::up());
    normalRotation = Quaternion::LookRotation(away, Vector3::up());

    // The surface must span the frame the hero will hang in.
    const Vector3 nF = normalRotation * Vector3::forward();
    const Vector3 nR = normalRotation * Vector3::right();
    const float width = 1.0f / 3.0f + sideNoSurfaceDetectorsWidthTurnBack2;
    // The centre is tested first and again last on purpose: `hit` must end up holding the centre
    // contact, which the grip below is taken from.
    for (float c : {0.0f, 1.0f, -1.0f, 0.0f}) {
        const Vector3 to = at - up * 0.1f + nR * (c * width);
        if (!findsClimbable(to + nF, to)) return false;
    }

    const Vector3 grip = hit.point;
    // For a grip at height 5 and no detector offset, the body hangs at 3.85 when snapping to the
    // centre and at 3.98 otherwise.
    playerPosY = grip.y - 1.15f - topNoSurfaceDetectorHeight2.y + (snapToCenterOfObject2 ? 0.0f : 0.13f);
    // Where the hit normal equals the facing normal, this leaves the hero 0.4 m out from the
    // surface when snapping and 0.2 m otherwise.
    const Vector3 target = grip + nF * (snapToCenterOfObject2 ? 1.4f : 1.2f) - hit.normal;
    turnBackPoint.x = target.x;
    turnBackPoint.z = target.z;
    // Stores the level offset from the grip to the object's origin. It is left alone once snapping
    // or climbing has begun, so that the centre does not shift midway.
    if (!snappingToCenter && !wallIsClimbable && !currentlyClimbingWall)
        if (const Transform* object = hit.transform()) {
            centerPoint = object->position() - grip;
            centerPoint.y = 0.0f;
        }
    if (snapToCenterOfObject2) snappingToCenter = true;

    // `caseFlag` points at one of these three, so they have to be cleared before it is set.
    turnBackMiddle = turnBackLeft = turnBackRight = false;
    *caseFlag = true;
    turnBack = true;
    // Every turn gets its whole time: a turn cut short must not eat into the next one's.
    turnBackTimer = 0.0f;
    return true;
}

// Advances the turn by one step, or ends it. Arriving and running out of time both set `back2`, so
// a blocked hero still finishes the grab and does not turn forever.
void PlayerController::TurnBackStep() {
    Animator* a = animator.get();
    if (a && !a->getCurrentAnimatorStateInfo(0).isName(AnimStates::Climbing) && Climb_Anim_Enabled)
        a->crossFade(AnimStates::Climbing, 0.0f, -1, 0.0f);
    if (!allowGrabbingOnAfterWalkingOffLedge2 || !(turnBackMiddle || turnBackLeft || turnBackRight)) {
        back2 = turnBack = false;
        return;
    }

    const Vector3 at = transform().position();
    const Vector3 hang(turnBackPoint.x, playerPosY, turnBackPoint.z);
    const Vector3 target = snapToCenterOfObject2 ? hang + Vector3(0.0f, 0.012f, 0.0f) : hang;
    const float apart = Quaternion::Angle(transform().rotation(), backRotation);
    const float limit = snapToCenterOfObject2 ? 0.2f : 0.5f;
    if ((Vector3::Distance(at, target) <= 0.3f && apart <= 0.1f) || turnBackTimer >= limit) {
        turnBackTimer = 0.0f;
        back2 = true;
        turnBack = false;
        return;
    }

    // `currentlyClimbingWall` must be false here, or `GrabBackOn` would skip its final placement
    // and rotation.
    back2 = currentlyClimbingWall = false;
    turnBackTimer += kStepTimerTick;
    // Straight down and out to the hang point, whichever body the hero has.
    const float dt = world().deltaTime();
    // Covers a fraction of the remaining way, 20 percent at a step of 0.02 s. The clamp stops
    // steps longer than 0.1 s from overshooting.
    placeBody(at + (target - at) * std::clamp(10.0f * dt, 0.0f, 1.0f));
    // Past a side end of the surface the hang point shifts about 0.03 m per step. It waits until
    // the hero is within 45 degrees, when its right axis roughly matches the final one.
    if (!snapToCenterOfObject2 && apart < 45.0f) {
        if (reachedLeftPoint) turnBackPoint += transform().right() / 30.0f;
        if (reachedRightPoint) turnBackPoint -= transform().right() / 30.0f;
    }
    rotationNormal = backRotation;
    const Quaternion turned = Quaternion::Slerp(transform().rotation(), backRotation, 12.0f * dt);
    if (turned.isFinite()) transform().setRotation(turned);
    playerPosXZ = transform().position();
}

// Takes away all momentum while the turn runs, then fixes the final pose once `back2` is set.
// Without snapping, x and z return to the values saved by the last turn step, and the height stays
// as it is.
void PlayerController::GrabBackOn() {
    if (!allowGrabbingOnAfterWalkingOffLedge2 || !(turnBack || back2)) return;
    climbDirection = swimDirection = moveDirection = Vector3::zero();
    swimmingMovementSpeed = moveSpeed = 0.0f;
    swimmingMovementTransferred = true;
    if (!back2) return;
    turnBack = false;
    if (!currentlyClimbingWall) {
        if (!snapToCenterOfObject2) {
            const Vector3 at = transform().position();
            placeBody({playerPosXZ.x, at.y, playerPosXZ.z});
        }
        rotationNormal = backRotation;
        transform().setRotation(backRotation);
        currentlyClimbingWall = true;
    }
    back2 = false;
}

}  // namespace ch
