#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ch {

class ViewerCanvasDetect;

/// On the suit viewer's canvas: tells the detector which object is the canvas.
class SendViewerCanvas : public Component {
    CH_COMPONENT(SendViewerCanvas)
  public:
    Ref<ViewerCanvasDetect> viewerDetectScript;
    void onFrame() override;
};

}  // namespace ch
