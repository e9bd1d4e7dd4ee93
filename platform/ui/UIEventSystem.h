#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class Button;

/// One per scene: turns the pointer's edges into UI events at the start of the frame step (before
/// the game's components). A press sends pointer-down to the element hit; a release over the button
/// that the press hit presses that button.
class UIEventSystem : public Component {
    CH_COMPONENT(UIEventSystem)

  public:
    int executionOrder() const override { return -1000; }
    void onFrame() override;

  private:
    static Button* buttonOf(SceneObject* element);

    Ref<Button> pressedButton_;
};

}  // namespace ch
