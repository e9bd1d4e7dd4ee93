#pragma once

namespace ch {

/// The scenes the game loads by name.
namespace SceneNames {
/// The first scene of the build: the game state and the privacy check.
inline constexpr const char* Startup = "Startup";
inline constexpr const char* PolicyInfo = "PolicyInfo";
inline constexpr const char* Intro = "Intro";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* Game = "Game";
}  // namespace SceneNames

/// Scene objects of the scene flow, the menus and the game scene's display owner.
namespace FlowObjects {
/// The game scene's display owner, with `PauseGame`.
inline constexpr const char* ManageHud = "Manage_HUD";
/// The start-up scene's privacy check, with `PolicyManager`.
inline constexpr const char* PolicyCheck = "PolicyManager";
/// Sound objects the menus play by name.
inline constexpr const char* SelectSound = "SelectSound";
inline constexpr const char* BackSound = "BackSound";
inline constexpr const char* EventSystem = "EventSystem";

// "PolicyInfo".
inline constexpr const char* PolicyCanvas = "Canvas_Policy";
inline constexpr const char* StartButton = "Button_Start";
inline constexpr const char* PrivacyPolicyButton = "Button_PrivacyPolicy";
// "Intro".
inline constexpr const char* IntroCanvas = "Canvas_Intro";
inline constexpr const char* IntroControls = "IntroControls";
inline constexpr const char* SubscribeButton = "Button_Subscribe";
inline constexpr const char* DontSubscribeButton = "Button_DontSubscribe";
// "MainMenu".
inline constexpr const char* MainMenuCanvas = "Canvas_MainMenu";
inline constexpr const char* MainMenuControls = "MainMenuControls";
inline constexpr const char* PlayButton = "Button_Play";
inline constexpr const char* StartMessageCanvas = "Canvas_StartMessage";
inline constexpr const char* FixTime = "FixTime";
/// Shown while a wait before a load runs (in every menu scene and in "Game").
inline constexpr const char* LoadingCanvas = "Canvas_Loading";

// "Game": the canvases and objects that `PauseGame` switches.
inline constexpr const char* PauseCanvas = "Canvas_Pause";
inline constexpr const char* InGameCanvas = "Canvas_InGame";
inline constexpr const char* ControlsUI = "Canvas_Controls";
inline constexpr const char* FxCanvas = "Canvas_FX";
inline constexpr const char* PauseMenuMusic = "PauseMenuMusic";
inline constexpr const char* PauseIcon = "PauseIcon_Inside";
inline constexpr const char* SleepCamera = "SleepCamera";
inline constexpr const char* WakeUpCamera = "WakeUpCamera";
inline constexpr const char* MiniMapCanvas = "CanvasMiniMap";
inline constexpr const char* PausedMiniMapCanvas = "CanvasMiniMap_Paused";
inline constexpr const char* MiniMapPanel = "MiniMapPanel";
inline constexpr const char* MiniMapPanelInGame = "MiniMapPanel_InGame";
inline constexpr const char* OutsideMinimap = "OutsideMinimap";
inline constexpr const char* MinimapContent = "MinimapContent";
inline constexpr const char* AmbientSound = "AmbientSound";
inline constexpr const char* WindSound = "WindSound";
inline constexpr const char* MusicManagement = "MusicManagement";
inline constexpr const char* OptionsCanvas = "Canvas_Options";
inline constexpr const char* CurrencyCanvas = "Canvas_Currency";
/// The head-up banners' clip players; the missions write their texts (contract/MissionNames.h).
inline constexpr const char* MissionMessage = "Mission_Message_UI";
inline constexpr const char* MissionCompleteMessage = "MissionComplete_Message_UI";
inline constexpr const char* RespectBarCanvas = "Respect_Bar_UI";
inline constexpr const char* TimerCanvas = "Canvas_Timer";
inline constexpr const char* DialogCanvas = "Canvas_Dialog";
inline constexpr const char* TutorialCanvas = "Canvas_Tutorial";
inline constexpr const char* PauseButton = "Button_Pause";
inline constexpr const char* ResumeButton = "Button_Resume";
inline constexpr const char* MainMenuButton = "Button_MainMenu";
inline constexpr const char* ExitButton = "Button_Exit";
inline constexpr const char* EndTutorialButton = "Button_EndTutorial";
/// The death and mission-failed screens, each with a `MissionFailedMenu` and its two buttons.
inline constexpr const char* DiedCanvas = "Canvas_Died";
inline constexpr const char* MissionFailedCanvas = "Canvas_MissionFailed";
inline constexpr const char* RetryButton = "Button_Retry";
}  // namespace FlowObjects

/// Clips of the head-up message players that the pause owner plays to hide them.
namespace FlowClips {
inline constexpr const char* MissionMessageOff = "Mission_Message_Off";
inline constexpr const char* MissionCompleteMessageOff = "MissionComplete_Message_Off";
inline constexpr const char* RespectBarOff = "RespectBar_Off";
}  // namespace FlowClips

}  // namespace ch
