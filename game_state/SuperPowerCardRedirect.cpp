/*
 * Polls the owned flag each frame, so a power bought while the card is shown redirects it without
 * a reload; nothing here switches it back.
 */
#include "game_state/SuperPowerCardRedirect.h"

#include "game_state/GameManager.h"
#include "game_state/MenuActions.h"
#include "game_state/MenuAdd.h"

namespace ch {

void SuperPowerCardRedirect::onFrame() {
    GameManager* gm = MenuActions::gameManager(world(), gameManagerSave);
    if (!gm) return;
    const int* owned = gm->powerOwnedFlag(whichSuperPower);
    if (!owned || *owned != 1) return;
    if (auto* add = object().getComponent<MenuAdd>()) add->targetCanvas = enableDisableCanvas;
}

}  // namespace ch
