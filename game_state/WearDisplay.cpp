/*
 * Compares the item's number with the worn suit or chosen character and switches two objects
 * oppositely; without a game manager both stay unchanged.
 */
#include "game_state/WearDisplay.h"

#include "game_state/GameManager.h"
#include "game_state/MenuActions.h"

namespace ch {

void WearDisplay::onFrame() {
    GameManager* gm = MenuActions::gameManager(world(), gameManagerSave);
    if (!gm) return;
    const bool worn = (whichItemType == Skin ? gm->Current_Skin : gm->Current_Playable) == whichItem;
    MenuActions::setActive(wearButton, !worn);
    MenuActions::setActive(wearingLabel, worn);
}

}  // namespace ch
