#pragma once

#include "platform/core/Component.h"

namespace ch {

/// A street pole within reach on one side, for the pole swing.
class StreetPropDetector : public Component {
    CH_COMPONENT(StreetPropDetector)
  public:
    bool Prop_Detected = false;

    void onTriggerStay(Collider& other) override;
    void onTriggerLeave(Collider& other) override;
};

}  // namespace ch
