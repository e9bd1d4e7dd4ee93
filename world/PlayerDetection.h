#pragma once

#include "platform/core/Component.h"

namespace ch {

/// An enemy's hit-range sensor. For now only the flag the enemy's strike reads; the sensor itself
/// comes with the missions.
class PlayerDetection : public Component {
    CH_COMPONENT(PlayerDetection)
  public:
    bool playerDetected = false;  // the hero is inside
};

}  // namespace ch
