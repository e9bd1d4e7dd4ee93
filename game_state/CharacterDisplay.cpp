/*
 * Counts down a delay without touching the model, then copies the canvas's active state to it each
 * frame.
 */
#include "game_state/CharacterDisplay.h"

#include "game_state/MenuActions.h"
#include "platform/core/World.h"

namespace ch {

void CharacterDisplay::onFrame() {
    if (characterActiveTime > 0.0f) {
        characterActiveTime -= world().deltaTime();
        return;
    }
    MenuActions::setActive(characterModel, MenuActions::isActive(targetCanvas));
}

}  // namespace ch
