#include "player_controller/PlayerController.h"

#include "hero/CameraController.h"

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

void PlayerController::SwitchingToFirstPersonMode() {}

void PlayerController::FirstPersonLateStep() {}

}  // namespace ch
