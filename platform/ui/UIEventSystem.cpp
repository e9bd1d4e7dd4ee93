/*
 * Remembers the button under a press of pointer button 0 until the release. The press is handled
 * first, so both edges in one frame can still complete a click.
 */
#include "platform/ui/UIEventSystem.h"

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIPointer.h"

namespace ch {

Button* UIEventSystem::buttonOf(SceneObject* element) {
    return element ? element->getComponentInParent<Button>() : nullptr;
}

void UIEventSystem::onFrame() {
    World& w = world();
    if (UIPointer::buttonDown(w, 0)) {
        Vector2 at = UIPointer::position(w);
        SceneObject* hit = UIPointer::raycast(w, at);
        pressedButton_ = buttonOf(hit);
        if (hit) UIPointer::sendPointerDown(*hit, at, 0);
    }
    if (UIPointer::buttonUp(w, 0)) {
        Button* pressed = pressedButton_.get();
        // Any release forgets the button, so letting go elsewhere cancels the click.
        pressedButton_ = nullptr;
        if (pressed && buttonOf(UIPointer::raycast(w, UIPointer::position(w))) == pressed) pressed->press();
    }
}

}  // namespace ch
