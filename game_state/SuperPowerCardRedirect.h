#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// Once its power is owned, the card's `MenuAdd` opens the power's on/off screen instead of the buy
/// screen.
class SuperPowerCardRedirect : public Component {
    CH_COMPONENT(SuperPowerCardRedirect)
  public:
    int whichSuperPower = 1;  // 1..5
    Ref<SceneObject> enableDisableCanvas;
    Ref<SceneObject> gameManagerSave;
    void onFrame() override;
};

}  // namespace ch
