#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ch {

class PlayerStatus;

/// The hero's health bar: its own slider shows health / 100.
class HealthDisplay : public Component {
    CH_COMPONENT(HealthDisplay)
  public:
    Ref<PlayerStatus> playerStatusScript;
    void onFrame() override;
};

}  // namespace ch
