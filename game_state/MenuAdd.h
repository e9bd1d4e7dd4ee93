#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// A menu button that opens `targetCanvas` over the current one. For now only its target, which the
/// power cards repoint; the button itself comes with the main menu's navigation.
class MenuAdd : public Component {
    CH_COMPONENT(MenuAdd)
  public:
    bool hasSteps() const override { return false; }
    Ref<SceneObject> targetCanvas;
};

}  // namespace ch
