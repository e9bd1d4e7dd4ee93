#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class SuperPowerMechanics;

/// The web-shoot button: its enabled look while the toxic web is on, its disabled look otherwise.
class WebButtonDisplay : public Component {
    CH_COMPONENT(WebButtonDisplay)
  public:
    Ref<SuperPowerMechanics> superPowerScript;
    Ref<SceneObject> webShootButtonEnabled, webShootButtonDisabled;
    void onFrame() override;
};

}  // namespace ch
