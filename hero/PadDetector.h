#pragma once

#include "platform/core/Component.h"

namespace ch {

/// The on-screen look pad's pressed state. For now only the flag the hero camera reads; the pad's own
/// reading comes with the camera effects.
class PadDetector : public Component {
    CH_COMPONENT(PadDetector)
  public:
    bool touchingPad = false;
};

}  // namespace ch
