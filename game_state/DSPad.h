#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The direction pad's highlight: up or down by the stick, switching to left or right two frames after
/// the stick leans past 0.4 sideways, and the plain pad while it is released.
class DSPad : public Component {
    CH_COMPONENT(DSPad)
  public:
    /// Stick lean past which the pad counts as sideways.
    static constexpr float kSideways = 0.4f;
    Ref<SceneObject> Normal, Up, Down, Left, Right;
    bool Horizontal_Left_Ready = false, Horizontal_Right_Ready = false, Using_Horizontal = false;
    void onFrame() override;
};

}  // namespace ch
