#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// Keeps its object on the hero's pose except while the hero swings, so the rope rig hung below it
/// starts each swing at the hero and stays put during it.
class PlayerFollow : public Component {
    CH_COMPONENT(PlayerFollow)
  public:
    Ref<SceneObject> playerController;  // the hero root

    void onLateFrame() override;
};

}  // namespace ch
