#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// Keeps its object on the hero's pose except while the hero swings, so the rope rig hung below it
/// starts each swing at the hero and stays put during it.
///
/// Besides the late step it also follows in the physics step, ahead of the web swing, so a swing that
/// starts in the second physics step of a frame finds the rig at the hero and not one step behind.
class PlayerFollow : public Component {
    CH_COMPONENT(PlayerFollow)
  public:
    static constexpr int kExecutionOrder = -10;

    Ref<SceneObject> playerController;  // the hero root

    int executionOrder() const override { return kExecutionOrder; }
    void onPhysicsStep() override;
    void onLateFrame() override;

  private:
    void follow();
};

}  // namespace ch
