#pragma once

#include "platform/core/Component.h"

namespace ch {

/// A trigger that holds whether the hero's body volume (tagged "PlayerDetect") is inside: a mission
/// spot's entry, an enemy's hit range.
class PlayerDetection : public Component {
    CH_COMPONENT(PlayerDetection)
  public:
    bool playerDetected = false;  // the hero is inside

    void onTriggerStay(Collider& other) override;
    void onTriggerLeave(Collider& other) override;
};

}  // namespace ch
