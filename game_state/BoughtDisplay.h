#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// A card's owned look (`ownedParts`) or its for-sale look (`unOwnedParts`), from the item's flag.
class BoughtDisplay : public Component {
    CH_COMPONENT(BoughtDisplay)
  public:
    enum ItemType { Skin = 0, SuperPower = 1, Playable = 2, Achievements = 3 };
    ItemType itemType = Skin;
    float whichItem = 0.0f;
    Ref<SceneObject> unOwnedParts, ownedParts;
    Ref<SceneObject> gameManagerSave;
    void onFrame() override;
};

}  // namespace ch
