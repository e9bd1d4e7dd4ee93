#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ch {

class ViewerCanvasDetect;

/// The suit viewer's turntable: the player turns it by dragging; 6 s after the last drag it turns
/// slowly by itself; closing the viewer turns it back to the front.
class SuitCamera : public Component {
    CH_COMPONENT(SuitCamera)
  public:
    /// s without a drag before the slow turn.
    static constexpr float kIdleBeforeTurn = 6.0f;
    /// Degrees per second of the slow turn.
    static constexpr float kIdleTurnRate = -2.0f;
    /// Degrees per unit of drag.
    static constexpr float kDragTurn = 2.0f;
    float yAxis = 0.0f;
    float beginRotateTime = kIdleBeforeTurn;
    bool resettingRot = true;
    bool resetRot = false;
    Ref<ViewerCanvasDetect> viewerDetectScript;
    void onFrame() override;
};

}  // namespace ch
