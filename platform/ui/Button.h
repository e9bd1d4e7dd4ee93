#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ch {

/// A button that calls its press callbacks. A callback bound to a component method keeps a reference
/// to that component: a spawned copy of a UI tree calls the copies inside it, and a removed target is
/// skipped. Plain callbacks are called as they are.
class Button : public Component {
    CH_COMPONENT(Button)

  public:
    bool hasSteps() const override { return false; }
    bool interactable = true;

    template <class T>
    void addListener(T& target, void (T::*method)()) {
        listeners_.push_back({Ref<Component>(static_cast<Component&>(target)),
                              [method](Component& c) { (static_cast<T&>(c).*method)(); },
                              {}});
    }
    void addListener(std::function<void()> callback);
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    /// Calls the callbacks in the order they were added; false (nothing called) when the button is not
    /// interactable or does not run.
    bool press();
    int pressCount() const { return presses_; }

  private:
    struct Listener {
        Ref<Component> target;
        std::function<void(Component&)> method;
        std::function<void()> plain;
    };
    std::vector<Listener> listeners_;
    int presses_ = 0;
};

}  // namespace ch
