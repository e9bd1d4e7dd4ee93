/*
 * Keeps firstPersonStart as a switch that outlives a single step and derives the mode from it.
 * FirstPersonStart may set it at the beginning, FirstPersonLateStep flips it on a button press,
 * and SwitchingToFirstPersonMode turns it into inFirstPersonMode, after copying the camera's
 * settings over the hero's own if asked to. The late step then turns the body when cameraTurnsBody
 * agrees.
 */
#include "player_controller/PlayerController.h"

#include "hero/CameraController.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"

// First-person mode: the body's yaw follows the camera instead of the stick.

namespace ch {

void PlayerController::FirstPersonStart() {
    const Movement::FirstPerson& fp = movement.firstPerson;
    if (!fp.switchToFirstPersonIfInputButtonPressed || !fp.startOffInFirstPersonModeForSwitching) return;
    const CameraController* camera = playerCamera ? playerCamera->getComponent<CameraController>() : nullptr;
    // A camera that starts in its own orbit mode keeps the hero out of first person.
    if (camera && camera->mouseOrbit.startOffMouseOrbitingForSwitching) return;
    firstPersonButtonPressed = true;
    firstPersonStart = true;
}

void PlayerController::SwitchingToFirstPersonMode() {
    Movement::FirstPerson& fp = movement.firstPerson;
    const CameraController* camera = playerCamera ? playerCamera->getComponent<CameraController>() : nullptr;
    if (fp.useCameraControllerSettingsIfPossible && camera) {
        const CameraController::FirstPerson& own = camera->firstPerson;
        fp.alwaysUseFirstPerson = own.alwaysUseFirstPerson;
        fp.switchToFirstPersonIfInputButtonPressed = own.switchToFirstPersonIfInputButtonPressed;
        fp.firstPersonInputButton = own.firstPersonInputButton;
        fp.startOffInFirstPersonModeForSwitching = own.startOffInFirstPersonModeForSwitching;
        fp.onlyRotateWithCamera = own.mouseOrbiting.mouseOrbitInFirstPersonMode;
    }
    firstPersonButtonPressed = fp.switchToFirstPersonIfInputButtonPressed && firstPersonStart;
    // The always-on option wins whatever the switch says; otherwise both the option to switch and
    // the switch itself are needed.
    inFirstPersonMode =
        fp.alwaysUseFirstPerson || (fp.switchToFirstPersonIfInputButtonPressed && firstPersonButtonPressed);
}

// Climbing, holding a wall and the two turning states keep control of the rotation, so the camera
// must not override them.
bool PlayerController::cameraTurnsBody() const {
    return enabledLastUpdate && movement.firstPerson.onlyRotateWithCamera && inFirstPersonMode &&
           !currentlyClimbingWall && !turnBack && !back2 && !currentlyOnWall;
}

void PlayerController::FirstPersonLateStep() {
    const Movement::FirstPerson& fp = movement.firstPerson;
    if (!fp.switchToFirstPersonIfInputButtonPressed)
        firstPersonStart = false;
    else if (world().input().getButtonDown(fp.firstPersonInputButton))
        firstPersonStart = !firstPersonStart;  // in force from the next physics step

    if (cameraTurnsBody()) {
        // In water the body pitches as well as yaws; on land only the yaw is taken, which keeps
        // the body upright when the camera looks up or down.
        if (inWater)
            transform().setLocalRotation(Quaternion::Euler(yDeg, xDeg, 0.0f));
        else
            transform().setRotation(Quaternion::Euler(0.0f, cameraYaw(), 0.0f));
    }
    // Set after the check above, so a step that starts with it false leaves the rotation alone.
    enabledLastUpdate = true;
}

}  // namespace ch
