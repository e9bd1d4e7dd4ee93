#include "player_controller/PlayerController.h"

// The attack combo that drives the hero's attack animations.

namespace ch {

void PlayerController::Attacks() {}

void PlayerController::Attack() {}

void PlayerController::CrouchAttack() {}

}  // namespace ch
