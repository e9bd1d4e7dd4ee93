#pragma once

#include "platform/core/Component.h"

namespace ch {

/// The hero's sprinting flag, on the hero root: sprinting is "Sprint" held with the stick pushed, on
/// the ground and out of a fight. The camera widens its view while it is set.
class SprintMechanic : public Component {
    CH_COMPONENT(SprintMechanic)
  public:
    bool Sprinting = false;
    float Jog_Time = 3.0f;  // not read

    void onFrame() override;
};

}  // namespace ch
