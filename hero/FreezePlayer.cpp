/*
 * Compares the freeze request with two latches every frame and calls switchAll only when the
 * request has changed. Both latches start out false, so the first frame always switches once, even
 * if no freeze was ever requested.
 */
#include "hero/FreezePlayer.h"

#include "platform/physics/CharacterBody.h"
#include "player_controller/PlayerController.h"

namespace ch {

void FreezePlayer::onFrame() {
    if (playerFrozen) {
        if (!setPlayerFreeze) switchAll(false);
        setPlayerFreeze = true;
        setPlayerUnFreeze = false;
    } else {
        if (!setPlayerUnFreeze) switchAll(true);
        setPlayerUnFreeze = true;
        setPlayerFreeze = false;
    }
}

void FreezePlayer::switchAll(bool on) {
    if (auto* body = object().getComponent<CharacterBody>()) body->setEnabled(on);
    if (auto* controller = object().getComponent<PlayerController>()) controller->setEnabled(on);
    if (SceneObject* o = walkRegion.get()) o->setActive(on);
    if (SceneObject* o = allButtons.get()) o->setActive(on);
}

}  // namespace ch
