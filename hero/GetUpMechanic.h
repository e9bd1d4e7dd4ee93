#pragma once

#include "platform/core/Component.h"

namespace ch {

/// The fall squash and the get-up. For now only the flag the death sequence reads; the squash itself
/// comes with its own feature.
class GetUpMechanic : public Component {
    CH_COMPONENT(GetUpMechanic)
  public:
    bool squashed = false;  // the hero lies squashed
    float fallTime = 0.0f;  // s airborne since the last reset
};

}  // namespace ch
