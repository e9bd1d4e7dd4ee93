/*
 * Runs the jump off a wall as a short countdown. The press moves the hero and starts
 * Setting_Position; while that is above zero the controller is held off, and the first frame after
 * it restores controller and pivot once. Revert_Player marks that restore as done, so later frames
 * leave the controller alone.
 */
#include "hero/JumpClimb.h"

#include "contract/AnimationNames.h"
#include "contract/InputNames.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "player_controller/PlayerController.h"

namespace ch {

void JumpClimb::onFrame() {
    PlayerController* controller = object().getComponent<PlayerController>();
    if (!controller) return;
    if (controller->currentlyClimbingWall && world().input().getButtonDown(InputButtons::Jump)) {
        if (auto* animator = object().getComponent<Animator>()) animator->play(AnimStates::Jump);
        if (SceneObject* pivot = Player_Pivot.get()) pivot->setActive(false);
        if (SceneObject* spot = Jump_Spot.get()) transform().setPosition(spot->transform().position());
        Setting_Position = kSettleTime;
    }
    // The press frame already counts: at 0.02 s a frame the timer goes 0.05, 0.03, 0.01, -0.01, so
    // the controller is off for three frames and back on the fourth.
    if (Setting_Position > 0.0f) {
        controller->setEnabled(false);
        Setting_Position -= world().deltaTime();
        Revert_Player = false;
    } else if (!Revert_Player) {
        controller->setEnabled(true);
        controller->Extra_Jump = true;
        if (SceneObject* pivot = Player_Pivot.get()) pivot->setActive(true);
        Revert_Player = true;
    }
}

}  // namespace ch
