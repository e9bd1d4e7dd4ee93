#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/PointerDownHandler.h"

namespace ch {

/// A card of the strip: 0.1 s after a press on it, opens `Next_Canvas` if the press was a tap
/// (closing `This_Canvas` with `Menu_Switch`); a press that became a drag opens nothing.
class CardEvents : public Component, public PointerDownHandler {
    CH_COMPONENT(CardEvents)
  public:
    /// s from the press to the check.
    static constexpr float kPerformAfter = 0.1f;
    Ref<SceneObject> Drag_Detector;
    bool Menu_Switch = true;
    Ref<SceneObject> This_Canvas, Next_Canvas;
    bool Set_Perform = false;
    bool Allow_Menu_Add_Input = true;
    void onFrame() override;
    void onPointerDown(const PointerEvent& event) override;

  private:
    Routine performLater();
};

}  // namespace ch
