#pragma once

#include "platform/core/Component.h"

namespace ch {

/// On the hero root: puts the animator's playback speed back to 1 off the wall (the climbing code
/// owns it while the hero climbs).
class PlayerFeatures : public Component {
    CH_COMPONENT(PlayerFeatures)
  public:
    void onFrame() override;
};

}  // namespace ch
