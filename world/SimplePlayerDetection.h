#pragma once

#include "platform/core/Component.h"

namespace ch {

/// A trigger that notes the hero's body volume (tagged "PlayerDetect") coming in; its readers clear
/// the flag once they have acted on it.
class SimplePlayerDetection : public Component {
    CH_COMPONENT(SimplePlayerDetection)
  public:
    bool Player_Detected = false;

    void onTriggerEnter(Collider& other) override;
    void onTriggerLeave(Collider& other) override;
};

}  // namespace ch
