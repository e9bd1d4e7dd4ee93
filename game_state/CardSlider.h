#pragma once

#include "platform/core/Component.h"

namespace ch {

/// The card strip's position: `XAxis` is where the drag wants it, `Current_XAxis` follows smoothly and
/// is written into the strip's slider. Both stay within `Min_Card_End`..1.
class CardSlider : public Component {
    CH_COMPONENT(CardSlider)
  public:
    /// s the shown position takes to catch up.
    static constexpr float kSmoothTime = 0.1f;
    float XAxis = 1.0f;
    float XAxis_V = 0.0f;
    float Current_XAxis = 1.0f;
    float Min_Card_End = 0.0f;
    void onPhysicsStep() override;
};

}  // namespace ch
