#include "game_state/DragDetection.h"

#include "contract/InputNames.h"
#include "game_state/CardSlider.h"
#include "platform/core/World.h"
#include "platform/ui/UIPointer.h"

namespace ch {

namespace {
/// Counts a pending wait down; true once when it runs out.
bool runOut(float& left, float dt) {
    if (left < 0.0f) return false;
    left -= dt;
    if (left > 0.0f) return false;
    left = -1.0f;
    return true;
}
}  // namespace

void DragDetection::onFrame() {
    World& w = world();
    const float dt = w.deltaTime();
    if (runOut(dragIn_, dt)) Dragging = true;
    if (runOut(clickFor_, dt)) Allow_Click = false;
    if (Dragging) {
        SceneObject* o = Card_Slider.get();
        if (auto* slider = o ? o->getComponent<CardSlider>() : nullptr)
            slider->XAxis += w.input().getAxis(InputAxes::MouseX) * dt / kDragDivisor;
    }
    if (UIPointer::buttonDown(w, 0)) {
        Allow_Click = false;
        dragIn_ = kDragAfter;
    }
    if (UIPointer::buttonUp(w, 0)) {
        dragIn_ = -1.0f;
        if (!Dragging) {
            Allow_Click = true;
            clickFor_ = kClickFor;
        } else {
            Allow_Click = false;
            Dragging = false;
        }
    }
}

}  // namespace ch
