#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// Whether the suit viewer's canvas is open, for the turntable.
class ViewerCanvasDetect : public Component {
    CH_COMPONENT(ViewerCanvasDetect)
  public:
    bool viewerCanvasActive = false;
    Ref<SceneObject> viewerCanvasFound;
    void onFrame() override;
};

}  // namespace ch
