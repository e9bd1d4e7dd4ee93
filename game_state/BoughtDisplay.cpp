/*
 * Switches a card between two looks each frame from the item's flag in the game state; only a flag
 * of exactly 1 counts as owned.
 */
#include "game_state/BoughtDisplay.h"

#include <cmath>

#include "game_state/GameManager.h"
#include "game_state/MenuActions.h"
#include "game_state/ShopItems.h"

namespace ch {

void BoughtDisplay::onFrame() {
    GameManager* gm = MenuActions::gameManager(world(), gameManagerSave);
    // A fractional number leaves both looks as they are, and the finite test keeps NaN and
    // infinity out of the int cast.
    if (!gm || !std::isfinite(whichItem) || whichItem != std::floor(whichItem)) return;
    const int n = static_cast<int>(whichItem);
    const int* flag =
        itemType == Achievements ? gm->achievementFlag(n) : ShopItems::ownedFlag(*gm, itemType, n);
    if (!flag) return;
    MenuActions::setActive(unOwnedParts, *flag != 1);
    MenuActions::setActive(ownedParts, *flag == 1);
}

}  // namespace ch
