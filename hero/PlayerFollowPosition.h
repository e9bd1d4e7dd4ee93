#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// Keeps its object at the hero's position (not its rotation), swinging or not.
class PlayerFollowPosition : public Component {
    CH_COMPONENT(PlayerFollowPosition)
  public:
    Ref<SceneObject> playerController;  // the hero root

    void onLateFrame() override;
};

}  // namespace ch
