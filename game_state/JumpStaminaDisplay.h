#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ch {

class JumpHeightIncrease;

/// The charged-jump gauge: its own slider shows the smoothed jump value as it is.
class JumpStaminaDisplay : public Component {
    CH_COMPONENT(JumpStaminaDisplay)
  public:
    Ref<JumpHeightIncrease> jumpHeightScript;
    void onFrame() override;
};

}  // namespace ch
