#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class SuperPowerMechanics;

/// The fly button, shown while flight is owned and switched on; in flight it shows the land icon and
/// hides the action buttons. Without flight it leaves the objects as the scene set them.
class FlyButtonDisplay : public Component {
    CH_COMPONENT(FlyButtonDisplay)
  public:
    Ref<SuperPowerMechanics> superPowerScript;
    Ref<SceneObject> flyButton, flyIcon, unFlyIcon, actionButtons;
    Ref<SceneObject> gameManagerSave;
    void onFrame() override;
};

}  // namespace ch
