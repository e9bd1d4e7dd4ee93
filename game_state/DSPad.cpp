/*
 * Lights part of a direction pad from two input axes, or the plain pad when both are zero. While
 * the pad's own image is missing or disabled, every part is switched off. The sideways choice
 * passes through two stages of flags, so each frame draws what earlier frames decided.
 */
#include "game_state/DSPad.h"

#include "contract/InputNames.h"
#include "game_state/MenuActions.h"
#include "platform/core/World.h"
#include "platform/ui/UIImage.h"

namespace ch {

void DSPad::onFrame() {
    const UIImage* image = object().getComponent<UIImage>();
    const bool shown = image && image->enabled();
    const float h = world().input().getAxis(InputAxes::Horizontal);
    const float v = world().input().getAxis(InputAxes::Vertical);
    if (!shown || (h == 0.0f && v == 0.0f)) {
        MenuActions::setActive(Normal, shown);
        for (const Ref<SceneObject>* o : {&Up, &Down, &Left, &Right})
            MenuActions::setActive(*o, false);
        Horizontal_Left_Ready = Horizontal_Right_Ready = false;
        return;
    }
    MenuActions::setActive(Normal, false);
    if (Using_Horizontal) {
        MenuActions::setActive(Up, false);
        MenuActions::setActive(Down, false);
        MenuActions::setActive(Left, !(h > 0.0f));
        MenuActions::setActive(Right, h > 0.0f);
    } else {
        MenuActions::setActive(Up, v > 0.0f);
        MenuActions::setActive(Down, !(v > 0.0f));
        MenuActions::setActive(Left, false);
        MenuActions::setActive(Right, false);
    }
    // Read before the ready flags are renewed: if h becomes 0.5 in frame 1, a ready flag rises in
    // frame 1, this one in frame 2, and `Right` lights in frame 3.
    Using_Horizontal = Horizontal_Left_Ready || Horizontal_Right_Ready;
    Horizontal_Right_Ready = h > kSideways;
    Horizontal_Left_Ready = h < -kSideways;
}

}  // namespace ch
