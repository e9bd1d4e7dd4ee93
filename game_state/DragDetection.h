#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The card strip's pointer: a press held past 0.1 s drags the strip by the pointer's sideways
/// movement; a shorter one is a tap, which lets a card open during the 0.2 s after the release.
class DragDetection : public Component {
    CH_COMPONENT(DragDetection)
  public:
    /// s a press is held before it drags.
    static constexpr float kDragAfter = 0.1f;
    /// s a tap lets a card open.
    static constexpr float kClickFor = 0.2f;
    /// Pointer movement per unit of strip position, per second.
    static constexpr float kDragDivisor = 7.0f;
    Ref<SceneObject> Card_Slider;
    bool Allow_Click = false;
    bool Dragging = false;
    void onFrame() override;

  private:
    Routine dragLater();
    Routine clickWindow();

    RoutineId drag_ = 0;  // the wait from a press to dragging, while it runs
};

}  // namespace ch
