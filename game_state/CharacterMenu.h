#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The buy and wear buttons of one shop item. Buying takes the price and stores the item (a suit or
/// character is worn at once); too few coins open the coin screen and close the card. An item already
/// owned is not sold again, and a number outside its range sells nothing.
class CharacterMenu : public Component {
    CH_COMPONENT(CharacterMenu)
  public:
    enum ItemType { Skin = 0, SuperPower = 1, Playable = 2 };
    /// Coins; set per card in the scene.
    int itemPrice = 1000;
    int whichItem = 0;
    ItemType itemType = Skin;
    Ref<SceneObject> currencyCanvas, superPowersCanvas;
    /// The game state's object, looked up until found; the state is read through it.
    Ref<SceneObject> gameManagerSave;

    void onFrame() override;

    // Buttons.
    void BuyItem();
    void WearItem();
};

}  // namespace ch
