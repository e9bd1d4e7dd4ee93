#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class AudioSource;
class ClipPlayer;

/// The game scene's pause menu and display owner, on "Manage_HUD". It alone sets the time scale in
/// the game scene: 0 from 0.02 s after a pause press while paused, 0 at once while a full-screen menu
/// (death, mission failed, the way back to the main menu) owns the screen, 1 otherwise. It switches the
/// in-game canvases, the controls, the pause music and the ambience, opens the tutorial once, hides
/// the minimap inside buildings, holds the head-up banners hidden while paused and clears and rebuilds
/// the minimap icons. Other features reach it through "Manage_HUD" and write `usingOtherMenu`,
/// `refreshMinimapIcons`, `controlsUI`, `dialogCanvas` and `timerCanvas`.
class PauseGame : public Component {
    CH_COMPONENT(PauseGame)
  public:
    bool paused = false;
    Ref<SceneObject> pauseCanvas;
    Ref<SceneObject> inGameCanvas;
    Ref<SceneObject> controlsUI;
    Ref<SceneObject> fxCanvas;
    Ref<SceneObject> pauseMenuMusic;
    /// The hero; its `PlayerInteriorDetect.playerInside` is read.
    Ref<SceneObject> playerController;
    Ref<SceneObject> pauseIcon;
    Ref<SceneObject> sleepCamera, wakeUpCamera;
    /// s between the pause press and the freeze; 0.02 on every unpaused frame.
    float stopTime = 0.2f;
    Ref<SceneObject> miniMapPanel;
    Ref<SceneObject> miniMapPanelInGame;
    bool deleteInGameMinimapIcons = false;
    bool deleteInGameMinimapIcons2 = false;
    Ref<SceneObject> outsideMinimap;
    Ref<SceneObject> minimapContent;
    Ref<SceneObject> loadingCanvas;
    Ref<AudioSource> ambientSound;
    Ref<SceneObject> miniMapCanvas;
    Ref<SceneObject> optionsCanvas, currencyCanvas;
    bool unFreezeTime = false;
    bool playerInside = false;
    Ref<SceneObject> musicManagement;
    Ref<AudioSource> windSound;
    Ref<ClipPlayer> missionMessage, missionCompleteMessage;
    /// s; writers set 0.5 to ask for an icon rebuild.
    float refreshMinimapIcons = 0.0f;
    bool respawnMinimapIcons = false;
    /// s left during which the head-up banners are held hidden after a pause.
    float clearingMissionComplete = 0.0f;
    Ref<SceneObject> timerCanvas;
    Ref<ClipPlayer> respectBarCanvas;
    Ref<SceneObject> dialogCanvas;
    Ref<SceneObject> gameManagerSave;
    bool setTutorial = false;
    Ref<SceneObject> tutorialCanvas;
    bool usingOtherMenu = false;
    bool setFreeze = false;
    bool setupPause = true;
    /// The address `Subscribe` opens.
    std::string channelLink;

    PauseGame();
    void onFrame() override;

    // Buttons.
    void EndTutorial();
    void ResumeGame();
    void GoToMainMenu();
    void Subscribe();
    void ExitGame();

  private:
    void OnPause();
    void PauseIconInside();
    void DestroyMinimapIcons();
    void StartTutorial();
    void pauseLayout();
    void playLayout();
    void setSounds(bool windMuted, bool ambientMuted);
    void hideMessages();
    bool heroInside() const;
};

}  // namespace ch
