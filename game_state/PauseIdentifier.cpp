/*
 * Copies the pause flag to the collider each frame; an unset `manageHud` leaves the box disabled,
 * as when unpaused.
 */
#include "game_state/PauseIdentifier.h"

#include "game_state/PauseGame.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"

namespace ch {

void PauseIdentifier::onFrame() {
    auto* box = object().getComponent<BoxCollider>();
    if (!box) return;
    const PauseGame* hud = manageHud.get();
    box->setEnabled(hud && hud->paused);
}

}  // namespace ch
