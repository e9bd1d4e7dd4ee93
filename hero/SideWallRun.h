#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The run sideways along a building. For now only its side sensors, which the wind effect reads; the
/// wall run itself comes with its own feature.
class SideWallRun : public Component {
    CH_COMPONENT(SideWallRun)
  public:
    Ref<SceneObject> Left_Side_Detector;  // carry `SideDetector`
    Ref<SceneObject> Right_Side_Detector;
    bool allowFallSpeed = true;  // the wall run may set the falling cap; cleared while flying
};

}  // namespace ch
