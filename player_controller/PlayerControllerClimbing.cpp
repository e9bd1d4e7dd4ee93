#include "player_controller/PlayerController.h"

// Climbing: profiles and their working copies, the climbing stages and the grab scripts.

namespace ch {

namespace {

constexpr const char* kDisableOnGrabLead = "<color=red>The script to disable on grab named: </color>";
constexpr const char* kEnableOnGrabLead = "<color=red>The script to enable on grab named: </color>";

}  // namespace

const PlayerController::Climbing* PlayerController::activeProfile() const {
    if (tagNum < 0 || static_cast<size_t>(tagNum) >= climbing.size()) return nullptr;
    const ClimbingSlot& slot = climbing[static_cast<size_t>(tagNum)];
    return slot ? &*slot : nullptr;
}

void PlayerController::GettingClimbingValues() {
    SetClimbingVariables();
}

void PlayerController::SetClimbingVariables() {
    const bool free = !wallIsClimbable && !currentlyClimbingWall && !turnBack && !back2 && !pullingUp;
    if (free) {
        if (i < 0 || static_cast<size_t>(i) >= climbing.size()) i = 0;
        const bool latched = firstTest || secondTest || thirdTest || fourthTest || fifthTest;
        if (!latched) tagNum = i;
    }

    const Climbing* profile = activeProfile();
    if (!profile) return;
    const Climbing& p = *profile;
    const Climbing::WalkingOffOfClimbableSurface& walkOff = p.walkingOffOfClimbableSurface;
    const Vector3 up = transform().up();
    const Vector3 right = transform().right();
    const Vector3 forward = transform().forward();

    climbingSurfaceDetectorsUpAmount2 = up * (p.climbingSurfaceDetectorsUpAmount + 0.2f);
    climbingSurfaceDetectorsHeight2 = p.climbingSurfaceDetectorsHeight - 0.18f;
    climbingSurfaceDetectorsLength2 = p.climbingSurfaceDetectorsLength - 0.5f;
    bottomNoSurfaceDetectorHeight2 = up * (p.bottomNoSurfaceDetectorHeight + 0.15f);
    topNoSurfaceDetectorHeight2 = up * (p.topNoSurfaceDetectorHeight + 0.15f);
    topAndBottomNoSurfaceDetectorsWidth2 = right * p.topAndBottomNoSurfaceDetectorsWidth;
    sideNoSurfaceDetectorsHeight2 = p.sideNoSurfaceDetectorsHeight - 0.15f;
    sideNoSurfaceDetectorsWidth2 = right * (p.sideNoSurfaceDetectorsWidth - 0.25f);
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

void PlayerController::AvoidSlidingWhileClimbing() {}

void PlayerController::CheckIfPlayerCanClimb() {
    WallScriptEnablingDisabling();
}

void PlayerController::ClimbingWall() {}

void PlayerController::JumpOffOfClimb() {
    PushOffWall();
}

void PlayerController::PushOffWall() {}

void PlayerController::ClimbableObjectEdgeDetection() {
    SnapToCenter();
    TurnToGrabLadder();
    CheckClimbableEdges();
}

void PlayerController::SnapToCenter() {}

void PlayerController::TurnToGrabLadder() {}

void PlayerController::CheckClimbableEdges() {}

void PlayerController::PullingUpClimbableObject() {}

void PlayerController::AnimatingClimbing() {}

void PlayerController::AvoidFallingWhileClimbing() {}

void PlayerController::WallClimbingRotation() {}

void PlayerController::CheckIfStuck() {}

// The profile's components are switched once when a climb, a turn back or a pull-up starts and back
// once in the first free step; a missing name is logged once per grab.
void PlayerController::WallScriptEnablingDisabling() {
    const bool onSurface = currentlyClimbingWall || turnBack || back2 || pullingUp;
    SwitchScriptLists(onSurface,
                      {wallScriptsToDisableOnGrab(), wallScriptsToEnableOnGrab(), wallScriptToDisable,
                       wallScriptToEnable, onWallScriptsFinished, currentlyEnablingAndDisablingWallScripts,
                       wallScriptWarning, kDisableOnGrabLead, kEnableOnGrabLead});
}

// The climbing detectors are not built yet; once they are, they draw here through world().debugDraw().
void PlayerController::DrawClimbingDetectors() {}

}  // namespace ch
