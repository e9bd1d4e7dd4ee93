/*
 * Sells or equips one shop item, changing the game state in memory and the key-value store
 * together. The frame step resolves the game state's object, and both buttons resolve it again for
 * themselves. A purchase checks the item and the balance before it changes anything, then records
 * the owned flag, the worn choice and the reduced balance.
 */
#include "game_state/CharacterMenu.h"

#include "contract/HudNames.h"
#include "contract/SceneFlowNames.h"
#include "game_state/GameManager.h"
#include "game_state/MenuActions.h"
#include "game_state/ShopItems.h"
#include "platform/core/World.h"
#include "platform/store/KeyValueStore.h"

namespace ch {

void CharacterMenu::onFrame() {
    MenuActions::gameManager(world(), gameManagerSave);
}

void CharacterMenu::BuyItem() {
    GameManager* gm = MenuActions::gameManager(world(), gameManagerSave);
    if (!gm) return;
    int* owned = ShopItems::ownedFlag(*gm, itemType, whichItem);
    // Nothing to sell: an unknown number, or an item the player has (a second press, a stale card).
    if (!owned || *owned == 1) return;
    KeyValueStore& store = world().store();
    // A balance equal to the price is enough: 1000 coins buy an item priced at 1000 and leave 0.
    if (gm->VelkorCoins < itemPrice) {
        MenuActions::playSound(world(), FlowObjects::SelectSound);
        MenuActions::setActive(currencyCanvas, true);
        if (itemType == SuperPower) MenuActions::setActive(superPowersCanvas, false);
        object().setActive(false);
        return;
    }
    MenuActions::playSound(world(), ShopObjects::BuySound);
    *owned = 1;
    store.setInt(ShopItems::ownedKey(itemType, whichItem), 1);
    if (itemType == Skin) {
        gm->Current_Skin = whichItem;
        store.setInt("Current_Skin", whichItem);
    } else if (itemType == Playable) {
        gm->Current_Playable = whichItem;
        store.setInt("Current_Playable", whichItem);
    } else {
        // A super power has no worn choice to record, so its card closes instead; the method still
        // runs on and takes the price.
        object().setActive(false);
    }
    gm->VelkorCoins -= itemPrice;
    store.setInt("VelkorCoins", gm->VelkorCoins);
}

void CharacterMenu::WearItem() {
    GameManager* gm = MenuActions::gameManager(world(), gameManagerSave);
    if (!gm) return;
    MenuActions::playSound(world(), ShopObjects::WearSound);
    // For a super power neither branch applies, so the press only plays the sound.
    if (itemType == Skin) {
        gm->Current_Skin = whichItem;
        world().store().setInt("Current_Skin", whichItem);
    } else if (itemType == Playable) {
        gm->Current_Playable = whichItem;
        world().store().setInt("Current_Playable", whichItem);
    }
}

}  // namespace ch
