/*
 * Rewrites its own object's text from the game state each frame, and leaves it as it was while no
 * manager is found.
 */
#include "game_state/RespectDisplay.h"

#include "game_state/GameManager.h"
#include "game_state/HudActions.h"
#include "game_state/MenuActions.h"
#include "platform/ui/NumberFormat.h"

namespace ch {

void RespectDisplay::onFrame() {
    if (GameManager* gm = MenuActions::gameManager(world(), gameManagerSave))
        HudActions::setText(object(), NumberFormat::f0(gm->Respect) + "%");
}

}  // namespace ch
