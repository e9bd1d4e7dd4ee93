/*
 * Turns a press into a delayed check: the press starts a wait, the wait raises a flag, and the
 * next frame step reads the drag detector's verdict before opening a canvas.
 */
#include "game_state/CardEvents.h"

#include "contract/SceneFlowNames.h"
#include "game_state/DragDetection.h"
#include "game_state/MenuActions.h"
#include "platform/core/World.h"

namespace ch {

void CardEvents::onPointerDown(const PointerEvent&) {
    startRoutine(performLater());
}

Routine CardEvents::performLater() {
    // A release at 0.05 s allows clicks until about 0.25 s, so a check at 0.1 s falls inside that
    // window.
    co_await seconds(kPerformAfter);
    Set_Perform = true;
}

void CardEvents::onFrame() {
    if (!Set_Perform) return;
    SceneObject* o = Drag_Detector.get();
    if (auto* drag = o ? o->getComponent<DragDetection>() : nullptr; drag && drag->Allow_Click) {
        if (Menu_Switch) {
            MenuActions::playSound(world(), FlowObjects::SelectSound);
            MenuActions::setActive(Next_Canvas, true);
            MenuActions::setActive(This_Canvas, false);
        } else if (Allow_Menu_Add_Input) {
            MenuActions::playSound(world(), FlowObjects::SelectSound);
            MenuActions::setActive(Next_Canvas, true);
        }
        // Uses up the tap, so a second card's check in the same window opens nothing.
        drag->Allow_Click = false;
    }
    // Cleared for a refused press too, so that press is not tried again on a later frame.
    Set_Perform = false;
}

}  // namespace ch
