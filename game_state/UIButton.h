#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// A menu button of the front end, bound to one of its operations in the scene.
class UIButton : public Component {
    CH_COMPONENT(UIButton)
  public:
    Ref<SceneObject> Target_Canvas, This_Canvas;
    /// Look up "GameManager_Save" each frame until found.
    bool Using_Game_Manager = false;
    Ref<SceneObject> gameManager;

    void onFrame() override;

    // Buttons.
    /// The alternative play button: until the menu tutorial is complete it only opens `This_Canvas`;
    /// then it opens `Target_Canvas` and loads "Game" 0.3 s later.
    void Play_Button();

  private:
    Routine loadGameLater();
};

}  // namespace ch
