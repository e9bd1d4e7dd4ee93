#include "player_controller/PlayerController.h"

#include "platform/core/World.h"

// The jump chain, the double jump and the two web boosts.

namespace ch {

void PlayerController::CheckHeadHit() {}

void PlayerController::JumpChainAndLanding() {}

void PlayerController::Jump() {}

void PlayerController::DoubleJump() {}

void PlayerController::Web_Zip_Jump() {
    Boost(kZipBoostSpeed);
}

void PlayerController::Web_Dragged_Jump() {
    Boost(kDragBoostSpeed);
}

// The boosts launch from anywhere (ground, air, wall) and leave the double jump available.
void PlayerController::Boost(float verticalSpeed) {
    inMidAirFromJump = true;
    if (inMidAirFromWallJump) {
        levelBody();
        inMidAirFromWallJump = false;
    }
    moveDirection.y = verticalSpeed;
    launchBody();
    if (const SceneObject* effect = doubleJumpEffect2.get())
        world().spawn(*effect, transform().position() + Vector3::up() * 0.2f, effect->transform().rotation());
}

}  // namespace ch
