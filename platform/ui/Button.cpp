/*
 * Runs a button's callbacks for each accepted press, which is counted even when there are none.
 */
#include "platform/ui/Button.h"

namespace ch {

void Button::addListener(std::function<void()> callback) {
    // An empty function is dropped: press would take it for a bound callback.
    if (callback) listeners_.push_back({Ref<Component>{}, {}, std::move(callback)});
}

bool Button::press() {
    if (!interactable || !isActiveAndEnabled()) return false;
    ++presses_;
    // A callback may change the list.
    std::vector<Listener> listeners = listeners_;
    for (const Listener& l : listeners) {
        if (l.plain) {
            l.plain();
        } else if (Component* target = l.target.get(); target && !target->removed()) {
            l.method(*target);
        }
    }
    return true;
}

}  // namespace ch
