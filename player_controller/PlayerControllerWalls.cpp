#include "player_controller/PlayerController.h"

// Wall slide and wall jump.

namespace ch {

void PlayerController::CheckIfWallJumpIsPossible() {}

void PlayerController::DirectionOfWallJump() {}

void PlayerController::PerformWallJump() {}

void PlayerController::CheckForWallRigidbody() {}

void PlayerController::KeepRigidbodyFromStickingToWall() {}

void PlayerController::WallJump() {}

}  // namespace ch
