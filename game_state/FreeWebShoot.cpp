/*
 * Decides each frame whether the free offer shows, and grants the power when its button is
 * pressed.
 */
#include "game_state/FreeWebShoot.h"

#include "contract/HudNames.h"
#include "game_state/GameManager.h"
#include "game_state/MenuActions.h"
#include "platform/core/World.h"
#include "platform/store/KeyValueStore.h"

namespace ch {

void FreeWebShoot::onFrame() {
    GameManager* gm = MenuActions::gameManager(world(), gameManagerSave);
    if (!gm) return;
    // Ownership is tested first, so a subscriber who already has the power does not see the offer
    // again.
    if (gm->Super_Power_2_Owned == 1)
        MenuActions::setActive(freeButton, false);
    else if (gm->Subscribed == 1)
        MenuActions::setActive(freeButton, true);
}

void FreeWebShoot::GetItemFree() {
    GameManager* gm = MenuActions::gameManager(world(), gameManagerSave);
    if (!gm) return;
    MenuActions::playSound(world(), ShopObjects::BuySound);
    gm->Super_Power_2_Owned = 1;
    // The field serves this session; the stored key is what the next load reads.
    world().store().setInt("Super_Power_2_Owned", 1);
    object().setActive(false);
}

}  // namespace ch
