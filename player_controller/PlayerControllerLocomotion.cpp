#include "player_controller/PlayerController.h"

#include "hero/EnemyDetection.h"
#include "hero/FightMechanics.h"
#include "hero/SimpleGroundDetection.h"
#include "platform/core/World.h"

// Locomotion: the stick as a direction, turning, speed, the move direction, axis locks and the move.

namespace ch {

// Fight lock-on: the hero attacks a found enemy. Without the fight sensor (or without the combat
// component) there is nothing to lock on to.
bool PlayerController::fightLockOn() const {
    const FightMechanics* fight = object().getComponent<FightMechanics>();
    if (!fight || !(fight->fighting || fight->swordFighting)) return false;
    const EnemyDetection* detector = enemyDetectorScript.get();
    return detector && detector->enemyFound;
}

// Fight hold: the walk is held while the hero fights on the ground. Without the ground sensor the hero
// is never held.
bool PlayerController::fightHold() const {
    const SimpleGroundDetection* ground = fightGroundDetection.get();
    if (!ground || !ground->isGrounded) return false;
    const EnemyDetection* detector = enemyDetectorScript.get();
    return moveForward || (detector && detector->playerFighting);
}

void PlayerController::GettingRotationDirection() {
    const TouchInput& input = world().input();
    const float horizontal = fightLockOn() ? 0.0f : input.getAxis("Horizontal");
    directionVector = Vector3(horizontal, 0.0f, input.getAxis("Vertical"));
    const float length = directionVector.magnitude();
    if (length <= 0.0f) return;
    // Response curve: a half-pushed stick gives a quarter of the full direction.
    const float reach = std::min(1.0f, length);
    directionVector = directionVector / length * (reach * reach);
}

void PlayerController::RotatePlayer() {}

void PlayerController::SettingPlayerSpeed() {}

void PlayerController::GettingMovementDirection() {}

void PlayerController::LockAxisForSideScrolling() {}

void PlayerController::MovePlayer() {}

}  // namespace ch
