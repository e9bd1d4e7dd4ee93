#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// A menu button that opens `targetCanvas` and closes `thisCanvas`; the coin screen's back button is
/// one, pointed at the canvas the player came from.
class SimpleMenuSwitch : public Component {
    CH_COMPONENT(SimpleMenuSwitch)
  public:
    bool hasSteps() const override { return false; }
    Ref<SceneObject> targetCanvas;
    Ref<SceneObject> thisCanvas;
    bool backButton = false;
};

}  // namespace ch
