#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The buttons of the died and mission-failed screens. For now only their scene reference; the retry
/// and the way back come with the scene flow.
class MissionFailedMenu : public Component {
    CH_COMPONENT(MissionFailedMenu)
  public:
    Ref<SceneObject> loadingCanvas;
};

}  // namespace ch
