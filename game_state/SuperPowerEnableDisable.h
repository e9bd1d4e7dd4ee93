#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class UIText;

/// Switches an owned power (2..5) off and on again, and says which it is.
class SuperPowerEnableDisable : public Component {
    CH_COMPONENT(SuperPowerEnableDisable)
  public:
    int whichSuperPower = 2;  // 2..5
    Ref<UIText> reminderLabel;
    Ref<SceneObject> gameManagerSave;
    void onFrame() override;
    /// "<power> is Enabled" / "... is Disabled"; "" outside 2..5.
    static std::string label(int power, bool disabled);
    // Buttons.
    void EnableSuperPower();
    void DisableSuperPower();

  private:
    void store(int value);
};

}  // namespace ch
