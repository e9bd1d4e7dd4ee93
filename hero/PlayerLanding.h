#pragma once

#include "platform/core/Component.h"

namespace ch {

/// The hero's landing. For now only the flag the combat reads; the landing itself comes with its own
/// feature.
class PlayerLanding : public Component {
    CH_COMPONENT(PlayerLanding)
  public:
    bool playingLandAnim = false;  // the landing animation plays
};

}  // namespace ch
