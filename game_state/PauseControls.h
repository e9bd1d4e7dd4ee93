#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class SimpleMenuSwitch;

/// The pause menu's coin button: opens the coin screen with its back button pointed at the pause menu.
class PauseControls : public Component {
    CH_COMPONENT(PauseControls)
  public:
    bool hasSteps() const override { return false; }
    /// The coin screen's back button.
    Ref<SimpleMenuSwitch> currencyBackButton;
    Ref<SceneObject> currencyCanvas;
    /// The pause canvas this button sits on.
    Ref<SceneObject> thisCanvas;

    void GoToCurrencyMenu();
};

}  // namespace ch
