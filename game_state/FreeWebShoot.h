#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The toxic web (power 2) for nothing, once the player used the channel-subscribe button.
class FreeWebShoot : public Component {
    CH_COMPONENT(FreeWebShoot)
  public:
    Ref<SceneObject> freeButton;
    Ref<SceneObject> gameManagerSave;
    void onFrame() override;
    // Buttons.
    void GetItemFree();
};

}  // namespace ch
