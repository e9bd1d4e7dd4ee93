/*
 * Writes the balance into its own object's text each frame, leaving the text alone while no game
 * state is found.
 */
#include "game_state/CoinsDisplay.h"

#include "game_state/GameManager.h"
#include "game_state/HudActions.h"
#include "game_state/MenuActions.h"
#include "platform/ui/NumberFormat.h"

namespace ch {

std::string CoinsDisplay::coinsText(int balance) {
    // Only the top is capped: 12000000 reads as 9999999, while a negative balance passes through.
    return NumberFormat::n0(balance > kShownMax ? kShownMax : balance);
}

void CoinsDisplay::onFrame() {
    if (GameManager* gm = MenuActions::gameManager(world(), gameManagerSave))
        HudActions::setText(object(), coinsText(gm->VelkorCoins));
}

}  // namespace ch
