#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The main menu's play button ("MainMenu"): with the three starter items (suit 1, power 1,
/// character 1) it stores "gameStarted" and loads "Game" after 0.3 s behind the loading canvas;
/// without them it opens the starter-items message and loads nothing.
class MainMenuControls : public Component {
    CH_COMPONENT(MainMenuControls)
  public:
    Ref<SceneObject> gameManagerSave;
    Ref<SceneObject> loadingCanvas, startMessageCanvas;
    /// The three starter items are owned.
    bool gameReady = false;
    /// Play was accepted; the wait runs.
    bool startBeginTime = false;
    /// s before "Game" loads.
    float beginTime = 0.3f;
    /// This menu has shown the first-play interstitial.
    bool showAd = false;

    void onFrame() override;

    // Buttons.
    void PlayGame();
};

}  // namespace ch
