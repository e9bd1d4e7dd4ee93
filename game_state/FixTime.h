#pragma once

#include "platform/core/Component.h"

namespace ch {

/// Holds the time scale at 1 for the first `fixingTime` seconds of a scene: the main menu is entered
/// frozen after a death or the pause menu's way out, and its waits count scaled time.
class FixTime : public Component {
    CH_COMPONENT(FixTime)
  public:
    /// s.
    float fixingTime = 0.3f;

    void onFrame() override;
};

}  // namespace ch
