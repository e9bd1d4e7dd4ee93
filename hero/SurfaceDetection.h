#pragma once

#include "platform/core/Component.h"

namespace ch {

/// Whether a climbable building surface is within web reach; holds for `surfaceTime` after the last
/// contact so a swing does not flicker at the edge of the volume.
class SurfaceDetection : public Component {
    CH_COMPONENT(SurfaceDetection)
  public:
    float surfaceTime = 0.2f;  // s
    bool Surface_Detected = false;

    void onTriggerStay(Collider& other) override;
    void onFrame() override;
};

}  // namespace ch
