#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// A pivot on the hero that takes one of three places: climbing with the stick pushed, climbing
/// with it centred, and everything else.
class ClimbPivot : public Component {
    CH_COMPONENT(ClimbPivot)
  public:
    Ref<SceneObject> playerController;  // the hero root
    Ref<SceneObject> Climb_Initial;     // transform
    Ref<SceneObject> Climb_Wall;        // transform
    Ref<SceneObject> Climb_Wall_Run;    // transform

    void onFrame() override;
};

}  // namespace ch
