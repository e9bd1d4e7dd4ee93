#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The jump off a climbed wall, on the hero root: a "Jump" press while climbing puts the hero at the
/// jump spot with the movement controller off for a moment (which ends the climb), then switches the
/// controller back on with the boost.
class JumpClimb : public Component {
    CH_COMPONENT(JumpClimb)
  public:
    static constexpr float kSettleTime = 0.05f;  // s the controller stays off at the jump spot

    Ref<SceneObject> Jump_Spot;  // where the hero is put
    float Setting_Position = 0.0f;
    bool Set_Position = false;
    bool Revert_Player = true;
    Ref<SceneObject> Player_Pivot;  // off during the jump-off

    void onFrame() override;
};

}  // namespace ch
