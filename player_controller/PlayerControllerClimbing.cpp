/*
 * Runs the climb from choosing a profile to leaving the surface. The active slot's settings are
 * copied into working members, which the probes, the move and the push off read instead of the
 * profile. CheckIfPlayerCanClimb looks for a surface and sets the flags that say whether it may be
 * climbed; ClimbingWall then turns, frees and moves a climber according to these and the edge
 * flags. Leaving goes through LetGoOfClimb, which starts a timed push that PushOffWall carries on
 * over the following steps. Five test flags tie it together: while one is set, a free hero keeps
 * the profile that found the surface.
 */
#include "player_controller/PlayerController.h"

#include <cmath>

#include "contract/AnimationNames.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"

// Climbing: profiles and their working copies, the surface detectors, the climbing move and letting go.

namespace ch {

// Null when tagNum is out of range or its slot is empty, so callers must check. The pointer leads
// into `climbing` and lasts only as long as that list is left unchanged.
const PlayerController::Climbing* PlayerController::activeProfile() const {
    if (tagNum < 0 || static_cast<size_t>(tagNum) >= climbing.size()) return nullptr;
    const ClimbingSlot& slot = climbing[static_cast<size_t>(tagNum)];
    return slot ? &*slot : nullptr;
}

bool PlayerController::hasClimbingProfile() const {
    for (const ClimbingSlot& slot : climbing)
        if (slot) return true;
    return false;
}

// The first filled slot at `from` or after it, wrapping round; `from` itself when none is filled.
static int filledSlotFrom(const std::vector<PlayerController::ClimbingSlot>& slots, int from) {
    const int count = static_cast<int>(slots.size());
    for (int step = 0; step < count; ++step) {
        // With slots filled, empty, filled, a start at 1 gives 2. The start must not be negative,
        // or the remainder would be too; callers reset such an index to 0 first.
        const int index = (from + step) % count;
        if (slots[static_cast<size_t>(index)]) return index;
    }
    return from;
}

void PlayerController::GettingClimbingValues() {
    SetClimbingVariables();
}

// Steps to the next filled slot so that successive checks try the profiles in turn. With a single
// filled slot it comes back to that one.
void PlayerController::AdvanceProfileIndex() {
    i += 1;
    if (i < 0 || static_cast<size_t>(i) >= climbing.size()) i = 0;
    i = filledSlotFrom(climbing, i);
    const bool latched = firstTest || secondTest || thirdTest || fourthTest || fifthTest;
    // A latched test means the current profile has found something, so its working copies must not
    // be replaced by another's.
    if (!latched) SetClimbingVariables();
}

void PlayerController::SetClimbingVariables() {
    // tagNum may change only for a hero with no hold of any kind; a climber keeps its profile for
    // the whole climb, while the values below are still refreshed.
    const bool free = !wallIsClimbable && !currentlyClimbingWall && !turnBack && !back2 && !pullingUp;
    if (free) {
        if (i < 0 || static_cast<size_t>(i) >= climbing.size()) i = 0;
        i = filledSlotFrom(climbing, i);
        const bool latched = firstTest || secondTest || thirdTest || fourthTest || fifthTest;
        if (!latched) tagNum = i;
    }

    const Climbing* profile = activeProfile();
    // Without a profile the working copies keep their last values.
    if (!profile) return;
    const Climbing& p = *profile;
    const Climbing::WalkingOffOfClimbableSurface& walkOff = p.walkingOffOfClimbableSurface;
    // The offsets below are stored as world vectors along the body's present axes. After a turn
    // they point the old way until this method runs again.
    const Vector3 up = transform().up();
    const Vector3 right = transform().right();
    const Vector3 forward = transform().forward();

    // The fixed amounts shift the profile's numbers to the scale the probes expect: an up amount
    // of 0 still lifts the detectors by 0.2 m, and a height of 0.18 leaves their spacing unscaled.
    climbingSurfaceDetectorsUpAmount2 = up * (p.climbingSurfaceDetectorsUpAmount + 0.2f);
    climbingSurfaceDetectorsHeight2 = p.climbingSurfaceDetectorsHeight - 0.18f;
    climbingSurfaceDetectorsLength2 = p.climbingSurfaceDetectorsLength - 0.5f;
    bottomNoSurfaceDetectorHeight2 = up * (p.bottomNoSurfaceDetectorHeight + 0.15f);
    topNoSurfaceDetectorHeight2 = up * (p.topNoSurfaceDetectorHeight + 0.15f);
    topAndBottomNoSurfaceDetectorsWidth2 = right * p.topAndBottomNoSurfaceDetectorsWidth;
    sideNoSurfaceDetectorsHeight2 = p.sideNoSurfaceDetectorsHeight - 0.15f;
    sideNoSurfaceDetectorsWidth2 = right * (p.sideNoSurfaceDetectorsWidth - 0.25f);
    // The same width as a plain number, not tied to the body's present right.
    sideNoSurfaceDetectorsWidthTurnBack2 = p.sideNoSurfaceDetectorsWidth - 0.25f;
    pullUpLocationForward2 = forward * p.pullUpLocationForward;
    spaceInFrontNeededToGrabBackOn2 = forward * (walkOff.spaceInFrontNeededToGrabBackOn + 0.03f);
    spaceBelowNeededToGrabBackOnHeight2 = up * (walkOff.spaceBelowNeededToGrabBackOnHeight + 0.07f);
    spaceBelowNeededToGrabBackOnForward2 = forward * (walkOff.spaceBelowNeededToGrabBackOnForward + 0.06f);
    firstSideLedgeDetectorsHeight2 = up * walkOff.firstSideLedgeDetectorsHeight;
    secondSideLedgeDetectorsHeight2 = up * walkOff.secondSideLedgeDetectorsHeight;
    thirdSideLedgeDetectorsHeight2 = up * walkOff.thirdSideLedgeDetectorsHeight;
    sideLedgeDetectorsWidth2 = right * walkOff.sideLedgeDetectorsWidth;
    sideLedgeDetectorsLength2 = forward * walkOff.sideLedgeDetectorsLength;

    climbableTag2 = p.climbableTag;
    climbVertically2 = p.climbVertically;
    climbHorizontally2 = p.climbHorizontally;
    climbMovementSpeed2 = p.climbMovementSpeed;
    climbRotationSpeed2 = p.climbRotationSpeed;
    distanceToPushOffAfterLettingGo2 = p.distanceToPushOffAfterLettingGo;
    rotationToClimbableObjectSpeed2 = p.rotationToClimbableObjectSpeed;
    stayUpright2 = p.stayUpright;
    snapToCenterOfObject2 = p.snapToCenterOfObject;
    stopAtSides2 = p.stopAtSides;
    dropOffAtBottom2 = p.dropOffAtBottom;
    dropOffAtFloor2 = p.dropOffAtFloor;
    pullUpAtTop2 = p.pullUpAtTop;
    pushAgainstWallIfPlayerIsStuck2 = p.pushAgainstWallIfPlayerIsStuck;
    moveInBursts = p.moveInBursts;
    burstLength = p.burstLength;
    pullUpSpeed = p.pullUpSpeed;
    allowGrabbingOnAfterWalkingOffLedge2 = walkOff.allowGrabbingOnAfterWalkingOffLedge;
}

void PlayerController::AvoidSlidingWhileClimbing() {
    HoldClimbingHeight();
    if (currentlyClimbingWall || pullingUp || turnBack || back2) {
        // startedClimbing marks the first step on the surface, so the rigid body is stopped once
        // per climb and not in every step.
        if (rigidBodyInUse() && !startedClimbing) stopRigidBody();
        startedClimbing = true;
    } else {
        startedClimbing = false;
    }
}

void PlayerController::AvoidFallingWhileClimbing() {
    HoldClimbingHeight();
}

// A jump in height between two checks (0.05 x the climbing speed or more) is something pulling the
// climber off its hold, not its own climb: it is undone. The first check of a climb only takes the
// reference.
void PlayerController::HoldClimbingHeight() {
    if (!currentlyClimbingWall || pullingUp) {
        lastYPosOnWall = 0.0f;
        climbHeightReferenceSet = false;
        return;
    }
    const Vector3 at = transform().position();
    // At a climbing speed of 4 the limit is 4 x 0.25 x 0.2 = 0.2 m. At speed 0 it is 0, so each
    // check after the first puts the climber back at its held height.
    if (climbHeightReferenceSet && std::fabs(at.y - lastYPosOnWall) >= climbMovementSpeed2 * 0.25f * 0.2f)
        placeBody({at.x, climbingHeight, at.z});
    else
        climbingHeight = at.y;
    // Read afresh, because placeBody may just have changed the height; the old value would make
    // the correction itself look like a jump.
    lastYPosOnWall = transform().position().y;
    climbHeightReferenceSet = true;
}

// On success `hit` describes the surface found, and callers take its normal or its transform from
// there before the next probe overwrites it.
bool PlayerController::findsClimbable(Vector3 from, Vector3 to) {
    return lineProbe(from, to, noWaterCollisionLayers, hit) && touchesClimbable(hit);
}

// An offset from the body's position. With a height setting of 0.18 and an up amount of 0, level 1
// is 0.1875 + 0.2 = 0.3875 m up and level 6 is 1.325 m.
Vector3 PlayerController::climbDetectorHeight(int level) const {
    return transform().up() *
               (static_cast<float>(level) * 0.1875f * (1.0f + climbingSurfaceDetectorsHeight2)) +
           climbingSurfaceDetectorsUpAmount2;
}

// Looks for a climbable surface within reach, then for a wall of any kind, then for a surface
// within twice the reach. The order matters: the first part still uses wallInFront from the
// previous check.
void PlayerController::CheckIfPlayerCanClimb() {
    WallScriptEnablingDisabling();
    AdvanceProfileIndex();

    const Vector3 at = transform().position();
    const Vector3 reach = transform().forward() * (1.0f + climbingSurfaceDetectorsLength2);
    const Vector3 side = transform().right();
    const bool settled = transform().rotation() == lastRot2;

    bool found = false;
    for (int level = 1; level <= 6 && !found; ++level) {
        const Vector3 from = at + climbDetectorHeight(level);
        found = findsClimbable(from, from + reach);
    }
    if (found) {
        if (currentlyClimbingWall) {
            // For a climber already holding on, edges do not make the wall unclimbable; they only
            // limit the move.
            firstTest = wallIsClimbable = climbableWallInFront = true;
            // From here on WallClimbingRotation turns at climbRotationSpeed2 instead of the grab's
            // turning speed.
            if (settled) finishedRotatingToWall = true;
        } else {
            // The normal points out of the wall, so its opposite makes the hero face into it.
            rotationNormal = Quaternion::LookRotation(-hit.normal, Vector3::up());
            rotationState = 1.0f;
            firstTest = climbableWallInFront = true;
            // No grab where the surface ends. A side counts only if the profile stops at sides;
            // the top and bottom count regardless.
            wallIsClimbable = !(reachedTopPoint || reachedBottomPoint ||
                                ((reachedLeftPoint || reachedRightPoint) && stopAtSides2));
        }
    } else if (!pullingUp) {
        firstTest = wallIsClimbable = climbableWallInFront = false;
        if (settled && wallInFront) {
            // The surface ended under a settled climber that still faces a wall: let go.
            Animator* a = animator.get();
            // Tested before the flag is cleared below, so this fades only an animator still in the
            // clip after the climb has already ended.
            if (a && a->getCurrentAnimatorStateInfo(0).isName(AnimStates::Climbing) && !currentlyClimbingWall)
                a->crossFade(AnimStates::Movement, 0.0f, -1, 0.0f);
            currentlyClimbingWall = false;
        }
        if (!currentlyClimbingWall) finishedRotatingToWall = false;
    }

    // A wall of any kind across the front: the centre, right and left sets must each hit.
    constexpr int kWallAheadLevels[] = {3, 2, 1, 4, 5, 6};
    // One hit at any of the six levels is enough for a set, so a wall with gaps still counts.
    const auto setHits = [&](Vector3 startSide, Vector3 endSide) {
        for (int level : kWallAheadLevels) {
            const Vector3 from = at + climbDetectorHeight(level);
            if (lineProbe(from + startSide, from + reach + endSide, noWaterCollisionLayers, hit)) return true;
        }
        return false;
    };
    wallInFront = setHits(Vector3::zero(), Vector3::zero()) && setHits(side / 4.25f, side / 4.5f) &&
                  setHits(-side / 4.25f, -side / 4.25f);

    AdvanceProfileIndex();
    bool seen = false;
    for (int level = 1; level <= 6 && !seen; ++level) {
        const Vector3 from = at + climbDetectorHeight(level);
        // The doubled reach notices a surface before it can be grabbed; secondTest then already
        // holds the profile.
        seen = findsClimbable(from, from + reach * 2.0f);
    }
    secondTest = seen;
    if (seen)
        if (const Transform* object = hit.transform()) {
            // The flat offset from the hero to the object's position, along which SnapToCenter
            // pulls. Dropping y keeps that pull from changing the height.
            centerPoint = object->position() - at;
            centerPoint.y = 0.0f;
        }
}

void PlayerController::ClimbingWall() {
    const TouchInput& input = world().input();
    const float horizontal = input.getAxis("Horizontal");
    const float vertical = input.getAxis("Vertical");
    const float rawH = input.getAxisRaw("Horizontal");
    const float rawV = input.getAxisRaw("Vertical");
    const bool onGround = grounded.currentlyGrounded;
    const float dt = world().deltaTime();

    if (!currentlyClimbingWall || pullingUp) {
        climbDirection = Vector3::zero();
        downCanBePressed = climbedUpAlready = switchedDirection = false;
        climbingMovement = 0.0f;
        // The next climb must begin with a rising burst, wherever the last one broke off.
        beginClimbBurst = true;
    } else {
        // True only in the step in which the push changes side: from 0 to 1 it is set, while
        // holding 1 does not set it again.
        if ((rawH > 0.0f && lastAxis <= 0.0f) || (rawH < 0.0f && lastAxis >= 0.0f)) switchedDirection = true;
        lastAxis = rawH;

        // The down gate: a climber that grabbed from the ground with the stick held down does not climb
        // down until the stick comes back, turns sideways or the feet leave the ground.
        if (rawV >= 0.0f || (switchedDirection && !downCanBePressed) || !onGround) {
            downCanBePressed = true;
            // Opening the gate by a sideways push on the ground does not count as having climbed.
            if (rawV > 0.0f || !onGround) climbedUpAlready = true;
        } else if (downCanBePressed) {
            // The gate was open and the feet are on the ground with the stick down: the climber
            // has come down to the floor. It either lets go or closes the gate, and then stays put
            // while the stick is held.
            if (dropOffAtFloor2) {
                LetGoOfClimb();
                currentlyClimbingWall = false;
            } else {
                downCanBePressed = climbedUpAlready = false;
                reachedBottomPoint = true;
            }
        }
        switchedDirection = false;

        const bool stayAtBottom = reachedBottomPoint && (!dropOffAtBottom2 || (onGround && !dropOffAtFloor2));
        // A sideways push is exempt, so a climber at the bottom can still move along the surface.
        if (rawV < 0.0f && rawH == 0.0f && (!downCanBePressed || stayAtBottom)) {
            climbDirection = swimDirection = moveDirection = Vector3::zero();
            swimmingMovementSpeed = moveSpeed = 0.0f;
            swimmingMovementTransferred = true;
        }

        WallClimbingRotation();
        // Runs before the move and stores the position and rotation for the next step, so it
        // judges what the previous step's move achieved. The burst must come before the move,
        // which reads climbingMovement.
        CheckIfStuck();
        ClimbBurst(dt);
        ClimbMove(horizontal, vertical, dt);
    }

    const Movement::SideScrolling& scroll = movement.sideScrolling;
    const bool oneLock = scroll.lockMovementOnXAxis != scroll.lockMovementOnZAxis;
    if ((directionVector != Vector3::zero() || currentlyOnWall || inMidAirFromWallJump) && oneLock)
        FaceAlongLockedLine();
    // Also kept up to date off the wall, so a stick already held sideways at the grab is not taken
    // for a change of direction.
    lastAxis = rawH;
}

// The climbing speed rises to the profile's speed and falls back to 0, over and over. A burst length
// of 0 (or less) makes every burst instant rather than dividing by it.
void PlayerController::ClimbBurst(float dt) {
    if (!moveInBursts) {
        climbingMovement = climbMovementSpeed2;
        return;
    }
    const float target = beginClimbBurst ? climbMovementSpeed2 : 0.0f;
    float fraction = 1.0f;
    // The rise speeds up as it goes. With speed 4, one-second bursts and 0.02 s steps, the first
    // fraction is 0.02 x 6 x 1 = 0.12, giving 0.48; the next is about 0.149, giving about 1.0.
    if (burstLength > 0.0f)
        fraction = dt * (climbMovementSpeed2 + 2.0f) * (0.5f * climbingMovement + 1.0f) / burstLength;
    if (!std::isfinite(fraction)) fraction = 1.0f;
    climbingMovement = Mathf::Lerp(climbingMovement, target, fraction);
    // Each turn comes 0.1 short of the end, because easing by fractions only approaches its
    // target. For speed 4 the fall begins above 3.9 and the rise below 0.1.
    if (climbMovementSpeed2 - climbingMovement < 0.1f)
        beginClimbBurst = false;
    else if (climbingMovement < 0.1f)
        beginClimbBurst = true;
}

void PlayerController::ClimbMove(float horizontal, float vertical, float dt) {
    if (directionVector == Vector3::zero()) {
        // Without a push the climber slows over several steps instead of stopping dead; at 0.02 s
        // each step takes away 30%.
        climbDirection = Vector3::Slerp(climbDirection, Vector3::zero(), 15.0f * dt);
    } else {
        const Movement::SideScrolling& scroll = movement.sideScrolling;
        const Vector3 up = transform().up() * (vertical * climbingMovement);
        const Vector3 across = transform().right() * (horizontal * climbingMovement);
        const bool verticalBlocked =
            (reachedTopPoint && vertical > 0.0f) || (reachedBottomPoint && vertical < 0.0f);
        const bool atSide = stopAtSides2 && ((reachedRightPoint && horizontal > 0.0f) ||
                                             (reachedLeftPoint && horizontal < 0.0f));
        // With sideways climbing off or an axis locked, only the vertical part can remain, and a
        // blocked direction leaves no motion at all.
        if (!climbHorizontally2 || scroll.lockMovementOnXAxis || scroll.lockMovementOnZAxis) {
            climbDirection = climbVertically2 && downCanBePressed && !verticalBlocked ? up : Vector3::zero();
        } else if (!climbVertically2) {
            const bool stop = stopAtSides2 && ((reachedRightPoint && horizontal >= 0.0f) ||
                                               (reachedLeftPoint && horizontal <= 0.0f));
            climbDirection = stop ? Vector3::zero() : across;
        } else if (atSide) {
            // At a side end the sideways part is dropped but climbing up or down goes on. The next
            // case is the reverse, for a blocked vertical.
            climbDirection = !downCanBePressed || verticalBlocked ? Vector3::zero() : up;
        } else if (!downCanBePressed || verticalBlocked) {
            climbDirection = across;
        } else {
            climbDirection = up + across;
        }
    }
    moveBody(climbDirection * dt);
}

// What a jump off and a drop at the floor share: the hero's motion stops and the push away from the
// surface starts; the caller clears the climb.
void PlayerController::LetGoOfClimb() {
    moveDirection = swimDirection = Vector3::zero();
    swimmingMovementSpeed = 0.0f;
    swimmingMovementTransferred = true;
    // Opens the 0.3 window in which PushOffWall moves the hero away.
    jumpedOffClimbableObjectTimer = 0.0f;
    inMidAirFromJump = inMidAirFromWallJump = false;
    moveSpeed = 0.0f;
    currentJumpNumber = totalJumpNumber;
    // Taken from the facing at this moment, so any turn of the body must be made before the call.
    jumpedOffClimbableObjectDirection = -transform().forward() * distanceToPushOffAfterLettingGo2;
}

void PlayerController::JumpOffOfClimb() {
    if ((currentlyClimbingWall || turnBack || back2) && world().input().getButtonDown("Jump")) {
        // Turned first because LetGoOfClimb derives the push from the body's forward.
        if (turnBack || back2) transform().setRotation(backRotation);
        turnBack = back2 = false;
        LetGoOfClimb();
        // The jump off always starts a new chain: its speed is the chain's first jump.
        grounded.currentlyGrounded = jumpPossible = doubleJumpPossible = true;
        jumpPressed = false;
        Jump();
        currentlyClimbingWall = false;
    }
    // Called whether or not a jump happened, as it also serves the drops that start elsewhere.
    PushOffWall();
}

void PlayerController::PushOffWall() {
    jumpedOffClimbableObjectTimer += kStepTimerTick;
    if (jumpedOffClimbableObjectTimer >= 0.3f) return;
    const float dt = world().deltaTime();
    // Cleared in each step of the window, so a grab made meanwhile cannot hold the hero to the
    // surface being left.
    currentlyClimbingWall = false;
    // Fades the push: at 0.02 s the fraction is 0.16 per step.
    jumpedOffClimbableObjectDirection =
        Vector3::Slerp(jumpedOffClimbableObjectDirection, Vector3::zero(), 8.0f * dt);
    moveBody(jumpedOffClimbableObjectDirection * dt);
}

void PlayerController::ClimbableObjectEdgeDetection() {
    SnapToCenter();
    TurnToGrabLadder();
    CheckClimbableEdges();
    // Checked last, since the edge check may have ended the climb or started a pull-up; a pull-up
    // does not outlive the climb it belongs to.
    if (!currentlyClimbingWall) {
        climbDirection = Vector3::zero();
        pullUpLocationAcquired = movingToPullUpLocation = pullingUp = false;
    }
}

}  // namespace ch
