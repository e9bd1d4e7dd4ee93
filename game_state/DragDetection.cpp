/*
 * Tells a tap from a drag by timing: a press starts a wait, and the release looks at whether that
 * wait has finished. `Dragging` lets the frame step move the slider's target, while `Allow_Click`
 * is raised briefly for other components to read.
 */
#include "game_state/DragDetection.h"

#include "contract/InputNames.h"
#include "game_state/CardSlider.h"
#include "platform/core/World.h"
#include "platform/ui/UIPointer.h"

namespace ch {

Routine DragDetection::dragLater() {
    co_await seconds(kDragAfter);
    Dragging = true;
}

Routine DragDetection::clickWindow() {
    co_await seconds(kClickFor);
    Allow_Click = false;
}

void DragDetection::onFrame() {
    World& w = world();
    const float dt = w.deltaTime();
    if (Dragging) {
        SceneObject* o = Card_Slider.get();
        // An axis value of 3.5 over a 0.02 s frame moves the target by 0.01.
        if (auto* slider = o ? o->getComponent<CardSlider>() : nullptr)
            slider->XAxis += w.input().getAxis(InputAxes::MouseX) * dt / kDragDivisor;
    }
    if (UIPointer::buttonDown(w, 0)) {
        Allow_Click = false;
        drag_ = startRoutine(dragLater());
    }
    if (UIPointer::buttonUp(w, 0)) {
        // A wait still running here would otherwise start a drag after the release.
        if (drag_ != 0) stopRoutine(drag_);
        drag_ = 0;
        if (!Dragging) {
            Allow_Click = true;
            startRoutine(clickWindow());
        } else {
            Allow_Click = false;
            Dragging = false;
        }
    }
}

}  // namespace ch
