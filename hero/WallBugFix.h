#pragma once

#include "platform/core/Component.h"

namespace ch {

/// On the hero root: keeps the controller's slope limit at -1 while climbing and for a moment after
/// letting go (so the wall just left never reads as ground to stand on), at 0.1 otherwise.
class WallBugFix : public Component {
    CH_COMPONENT(WallBugFix)
  public:
    static constexpr float kLetGoTime = 0.3f;         /// s the climbing limit outlasts the climb
    static constexpr float kClimbSlopeLimit = -1.0f;  /// degrees
    static constexpr float kSlopeLimit = 0.1f;        /// degrees

    float letGoTime = 0.0f;

    void onFrame() override;
};

}  // namespace ch
