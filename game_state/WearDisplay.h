#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The wear button, or the "wearing" label while the item is the worn suit or chosen character.
class WearDisplay : public Component {
    CH_COMPONENT(WearDisplay)
  public:
    enum ItemType { Skin = 0, Playable = 1 };
    int whichItem = 0;
    ItemType whichItemType = Skin;
    Ref<SceneObject> wearButton, wearingLabel;
    Ref<SceneObject> gameManagerSave;
    void onFrame() override;
};

}  // namespace ch
