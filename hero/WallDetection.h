#pragma once

#include "platform/core/Component.h"

namespace ch {

/// A wall close to the hero (default layer or a building near the hero), held for 0.6 s after the
/// last contact; the dodge reads it.
class WallDetection : public Component {
    CH_COMPONENT(WallDetection)
  public:
    float wallTouchTime = 0.0f;  // s
    bool touchingWall = false;

    void onTriggerStay(Collider& other) override;
    void onFrame() override;
};

}  // namespace ch
