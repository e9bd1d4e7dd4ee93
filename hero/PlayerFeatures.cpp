/*
 * Writes speed 1 on each frame off the wall, so another speed set there lasts only until this
 * runs; a hero without a controller counts as off the wall.
 */
#include "hero/PlayerFeatures.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "player_controller/PlayerController.h"

namespace ch {

void PlayerFeatures::onFrame() {
    const auto* controller = object().getComponent<PlayerController>();
    if (controller && controller->currentlyClimbingWall) return;
    if (auto* animator = object().getComponent<Animator>()) animator->speed = 1.0f;
}

}  // namespace ch
