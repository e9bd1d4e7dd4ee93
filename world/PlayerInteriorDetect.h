#pragma once

#include "platform/core/Component.h"

namespace ch {

/// On the hero: whether it is inside a building, the flag the in-game displays read.
class PlayerInteriorDetect : public Component {
    CH_COMPONENT(PlayerInteriorDetect)
  public:
    bool hasSteps() const override { return false; }
    bool playerInside = false;
};

}  // namespace ch
