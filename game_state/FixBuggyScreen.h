#pragma once

#include "platform/core/Component.h"

namespace ch {

/// A one-time layout fix for three phone screens (2160 x 1080, 2960 x 1440, 847 x 424) on which the
/// head-up layout overflows: a smaller font (`Which_HUD` 1) or a smaller rectangle (`Which_HUD` 0).
class FixBuggyScreen : public Component {
    CH_COMPONENT(FixBuggyScreen)
  public:
    int Which_HUD = 0;
    bool Fix_HUD = false;
    void onFrame() override;
};

}  // namespace ch
