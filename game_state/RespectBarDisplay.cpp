/*
 * Polls the game state each frame and changes nothing while no manager is found. At 99.6 the
 * message stays off.
 */
#include "game_state/RespectBarDisplay.h"

#include "game_state/GameManager.h"
#include "game_state/HudActions.h"
#include "game_state/MenuActions.h"

namespace ch {

void RespectBarDisplay::onFrame() {
    GameManager* gm = MenuActions::gameManager(world(), gameManagerSave);
    if (!gm) return;
    HudActions::setSlider(object(), gm->Respect / 100.0f);
    MenuActions::setActive(policeMessage, gm->Respect == 100.0f);
}

}  // namespace ch
