#pragma once

#include "platform/core/Component.h"

namespace ch {

/// The chargeable first jump. For now only the charged value the jump gauge reads; the charging
/// comes with its own feature.
class JumpHeightIncrease : public Component {
    CH_COMPONENT(JumpHeightIncrease)
  public:
    bool hasSteps() const override { return false; }
    float currentJumpHeight_Smooth = 0.0f;  // the charged-jump value, smoothed
};

}  // namespace ch
