#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ch {

class PlayerStatus;

/// The hero's stamina bar: its own slider shows stamina / 100.
class StaminaDisplay : public Component {
    CH_COMPONENT(StaminaDisplay)
  public:
    Ref<PlayerStatus> playerStatusScript;
    void onFrame() override;
};

}  // namespace ch
