#pragma once

#include "platform/core/Component.h"

namespace ch {

/// The on-screen look pad's pressed state, on the pad's object: read by the hero camera, which turns
/// with the pad on the ground only while it is pressed.
class PadDetector : public Component {
    CH_COMPONENT(PadDetector)
  public:
    bool touchingPad = false;

    void onFrame() override;
};

}  // namespace ch
