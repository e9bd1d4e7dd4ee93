#pragma once

#include "platform/core/Component.h"

namespace ch {

/// A trigger ground sensor (the hero's fight ground sensor, and each enemy's). For now only the flag;
/// the trigger handling comes with the hero sensors.
class SimpleGroundDetection : public Component {
    CH_COMPONENT(SimpleGroundDetection)
  public:
    bool isGrounded = false;
};

}  // namespace ch
