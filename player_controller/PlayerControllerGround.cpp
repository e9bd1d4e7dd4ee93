#include "player_controller/PlayerController.h"

// Ground detection, slopes, sliding and gravity.

namespace ch {

void PlayerController::DetermineGroundedState() {}

void PlayerController::GettingGroundAndSlopeAngles() {
    CheckIfInBetweenSlopes();
}

void PlayerController::CheckIfInBetweenSlopes() {}

void PlayerController::SlopeSliding() {}

void PlayerController::PreventBouncing() {}

void PlayerController::ApplyGravity() {}

void PlayerController::CheckRBForUseGravity() {}

}  // namespace ch
