#pragma once

#include "platform/core/Component.h"

namespace ch {

/// Sets the time scale to 1 when it starts, then removes its own object.
class FixTimeScale : public Component {
    CH_COMPONENT(FixTimeScale)
  public:
    void onStart() override;
};

}  // namespace ch
