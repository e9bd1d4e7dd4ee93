#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class DisplaySuit;

/// A suit card's button: shows that suit on the preview and opens the viewer.
class SuitCardMenuSwitch : public Component {
    CH_COMPONENT(SuitCardMenuSwitch)
  public:
    bool hasSteps() const override { return false; }
    int whichSuit = 1;
    Ref<DisplaySuit> displaySuitScript;
    Ref<SceneObject> targetCanvas, thisCanvas;
    Ref<SceneObject> gameManagerSave;
    // Buttons.
    void MenuSwitch();
};

}  // namespace ch
