#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The buttons of the death and mission-failed screens in the game scene: retry the game scene or go
/// back to the main menu, each behind the loading canvas.
class MissionFailedMenu : public Component {
    CH_COMPONENT(MissionFailedMenu)
  public:
    Ref<SceneObject> loadingCanvas;

    bool hasSteps() const override { return false; }

    // Buttons.
    void Retry();
    void GoToMainMenu();
};

}  // namespace ch
