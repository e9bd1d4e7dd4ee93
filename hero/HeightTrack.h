#pragma once

#include "platform/core/Component.h"

namespace ch {

/// The world height of its object, for the camera's far clip and fog and for the city culling.
class HeightTrack : public Component {
    CH_COMPONENT(HeightTrack)
  public:
    float Current_Height = 0.0f;  // world units

    void onFrame() override;
};

}  // namespace ch
