/*
 * Builds the game scene's whole display in one pass and hands the pieces to one `PauseGame`, whose
 * pointers are the shared state: each canvas, banner or sound is created and stored there for it
 * to switch later. The loading canvas comes first because the pause owner and both end screens
 * point at it. Buttons are bound straight to methods of `PauseGame` or of an end screen's own
 * `MissionFailedMenu`. Last, the hero's `PlayerStatus` is given the way back to the display owner
 * and the end screens.
 */
#include "content/GameHud.h"

#include <memory>

#include "content/FlowUI.h"
#include "content/HudDisplays.h"
#include "contract/MissionNames.h"
#include "contract/SceneFlowNames.h"
#include "game_state/MissionFailedMenu.h"
#include "game_state/PauseGame.h"
#include "hero/PlayerStatus.h"
#include "hero/WindFX.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/World.h"
#include "platform/present/AudioClip.h"
#include "platform/present/AudioSource.h"
#include "world/PlayerInteriorDetect.h"

namespace ch {

namespace {

using namespace FlowObjects;

const Color kPauseBackdrop{0.04f, 0.05f, 0.08f, 0.85f};
const Color kMapColor{0.2f, 0.24f, 0.2f, 0.8f};
const Color kScreenBackdrop{0.25f, 0.02f, 0.02f, 0.85f};

// Returns the source rather than its object; a caller that has to switch the whole object takes
// `.object()` from it. With `active` false the object is switched off once its source is set up.
AudioSource& loopingSound(World& w, const char* name, float length, bool active = true) {
    SceneObject& o = w.createObject(name);
    auto& a = o.addComponentWith<AudioSource>([&](AudioSource& s) {
        s.clip = std::make_shared<AudioClip>(AudioClip{name, length});
        s.loop = true;
        s.playOnAwake = true;
    });
    o.setActive(active);
    return a;
}

/// A head-up banner, with its text when `textName` is given, that the missions show by playing
/// `showClip` and the pause owner hides by playing its "_Off" clip.
ClipPlayer& banner(World& w, SceneObject& canvas, const char* name, const char* textName,
                   const char* showClip, const char* offClip, Vector2 at) {
    // Alpha 0 leaves the panel itself unseen; it serves as the holder for the text and the clip
    // player.
    SceneObject& o = FlowUI::panel(w, canvas, name, at, {700.0f, 60.0f}, Color{0.0f, 0.0f, 0.0f, 0.0f});
    // The text starts empty and is found by its object name. The respect bar passes null and gets
    // no text child.
    if (textName) FlowUI::text(w, o, textName, "", {}, {700.0f, 60.0f}, 30);
    return o.addComponentWith<ClipPlayer>([&](ClipPlayer& c) {
        AnimationClip show;
        show.name = showClip;
        show.length = 2.5f;
        AnimationClip off;
        off.name = offClip;
        off.length = 0.25f;
        c.clips = {show, off};
    });
}

/// A full-screen end screen (death or mission failed) with its retry and main-menu buttons.
SceneObject& endScreen(World& w, const char* name, const char* title, SceneObject& loading) {
    // Order 20 puts an end screen above the pause menu (10) and the tutorial (15), but below the
    // loading canvas (100), which has to cover it when a button starts a load.
    SceneObject& c = FlowUI::canvas(w, name, 20, false);
    auto& menu =
        c.addComponentWith<MissionFailedMenu>([&](MissionFailedMenu& m) { m.loadingCanvas = &loading; });
    FlowUI::panel(w, c, "Backdrop", {0.0f, 0.0f}, {4000.0f, 4000.0f}, kScreenBackdrop);
    FlowUI::text(w, c, "Title", title, {0.0f, 160.0f}, {900.0f, 90.0f}, 56);
    FlowUI::button(w, c, RetryButton, "Retry", {0.0f, 0.0f}, menu, &MissionFailedMenu::Retry);
    FlowUI::button(w, c, MainMenuButton, "Main Menu", {0.0f, -110.0f}, menu,
                   &MissionFailedMenu::GoToMainMenu);
    return c;
}

}  // namespace

// Needs a hero that already carries its components: `WindFX` and `PlayerStatus` are looked up
// once, and without them that wiring is skipped. `PlayerInteriorDetect` is added just when it is
// missing, so a rig that brings its own does not end up with two.
void buildGameHud(World& w, SceneObject& hero) {
    FlowUI::menuBasics(w, false);  // the hero's camera is the game's
    SceneObject& loading = FlowUI::loadingCanvas(w);
    if (!hero.getComponent<PlayerInteriorDetect>()) hero.addComponent<PlayerInteriorDetect>();

    SceneObject& hud = w.createObject(ManageHud);
    auto& pause = hud.addComponent<PauseGame>();
    pause.playerController = &hero;
    pause.loadingCanvas = &loading;
    // Read once at build time, so the wind effect must have its sound assigned before this runs.
    if (auto* wind = hero.getComponent<WindFX>()) pause.windSound = wind->Wind_Sound;

    // In-game layout.
    SceneObject& inGame = FlowUI::canvas(w, InGameCanvas);
    pause.inGameCanvas = &inGame;
    pause.missionMessage =
        &banner(w, inGame, MissionMessage, MissionObjects::MissionMessageText, MissionClips::MissionMessage,
                FlowClips::MissionMessageOff, {0.0f, 380.0f});
    pause.missionCompleteMessage =
        &banner(w, inGame, MissionCompleteMessage, MissionObjects::MissionCompleteMessageText,
                MissionClips::MissionCompleteMessage, FlowClips::MissionCompleteMessageOff, {0.0f, 310.0f});
    pause.respectBarCanvas = &banner(w, inGame, RespectBarCanvas, nullptr, MissionClips::DisplayRespect,
                                     FlowClips::RespectBarOff, {0.0f, 240.0f});
    pause.controlsUI = &FlowUI::canvas(w, ControlsUI);
    pause.fxCanvas = &FlowUI::canvas(w, FxCanvas);
    pause.timerCanvas = &FlowUI::canvas(w, TimerCanvas, 0, false);
    pause.dialogCanvas = &FlowUI::canvas(w, DialogCanvas, 5, false);
    SceneObject& icon = FlowUI::canvas(w, PauseIcon, 0, false);
    // The position passed to `text` does not matter, as `pin` replaces it: the sign ends up 30
    // units in from the top left corner of the screen.
    FlowUI::pin(FlowUI::text(w, icon, "Text", "II", {}, {80.0f, 80.0f}, 40), {0.0f, 1.0f}, {30.0f, -30.0f});
    pause.pauseIcon = &icon;

    SceneObject& map = FlowUI::canvas(w, MiniMapCanvas);
    // Centred at (-780, -360) with sides of 300, the map reaches down to -510, which is 30 units
    // above the bottom edge at -540. On a 16:9 screen, 1920 units wide, the left margin is 30 as
    // well.
    SceneObject& content =
        FlowUI::panel(w, map, MinimapContent, {-780.0f, -360.0f}, {300.0f, 300.0f}, kMapColor);
    pause.minimapContent = &content;
    pause.miniMapCanvas = &map;
    pause.miniMapPanelInGame = &FlowUI::panel(w, content, MiniMapPanelInGame, {0.0f, 0.0f}, {300.0f, 300.0f},
                                              Color{0.0f, 0.0f, 0.0f, 0.0f});

    // Pause layout.
    SceneObject& menu = FlowUI::canvas(w, PauseCanvas, 10, false);
    pause.pauseCanvas = &menu;
    FlowUI::panel(w, menu, "Backdrop", {0.0f, 0.0f}, {4000.0f, 4000.0f}, kPauseBackdrop);
    FlowUI::text(w, menu, "Title", "Paused", {0.0f, 300.0f}, {600.0f, 90.0f}, 56);
    // The buttons step down by 110 units (140, 30, -80, -190). At the default height of 72 this
    // leaves 38 units between neighbours, so a new entry needs another step of the same size.
    FlowUI::button(w, menu, ResumeButton, "Resume", {0.0f, 140.0f}, pause, &PauseGame::ResumeGame);
    FlowUI::button(w, menu, MainMenuButton, "Main Menu", {0.0f, 30.0f}, pause, &PauseGame::GoToMainMenu);
    FlowUI::button(w, menu, SubscribeButton, "Subscribe", {0.0f, -80.0f}, pause, &PauseGame::Subscribe);
    FlowUI::button(w, menu, ExitButton, "Exit", {0.0f, -190.0f}, pause, &PauseGame::ExitGame);
    SceneObject& pausedMap =
        FlowUI::panel(w, menu, PausedMiniMapCanvas, {560.0f, 0.0f}, {500.0f, 500.0f}, kMapColor);
    pause.miniMapPanel = &FlowUI::panel(w, pausedMap, MiniMapPanel, {0.0f, 0.0f}, {500.0f, 500.0f},
                                        Color{0.0f, 0.0f, 0.0f, 0.0f});
    pause.outsideMinimap = &FlowUI::panel(w, pausedMap, OutsideMinimap, {0.0f, 0.0f}, {500.0f, 500.0f},
                                          Color{0.0f, 0.0f, 0.0f, 0.0f});
    // Options and currency are opened from above the pause menu's order of 10, so 30 keeps them in
    // front of it.
    pause.optionsCanvas = &FlowUI::canvas(w, OptionsCanvas, 30, false);
    pause.currencyCanvas = &FlowUI::canvas(w, CurrencyCanvas, 30, false);

    SceneObject& tutorial = FlowUI::canvas(w, TutorialCanvas, 15, false);
    pause.tutorialCanvas = &tutorial;
    // The box spans y from 70 to 330, enough for the text (190 to 290) and the button (104 to
    // 176); moving either one means checking it against these edges.
    FlowUI::panel(w, tutorial, "Backdrop", {0.0f, 200.0f}, {1000.0f, 260.0f}, kPauseBackdrop);
    FlowUI::text(w, tutorial, "Text",
                 "Move with the stick, jump, and hold the web button near a building to swing.",
                 {0.0f, 240.0f}, {960.0f, 100.0f});
    FlowUI::button(w, tutorial, EndTutorialButton, "Got it", {0.0f, 140.0f}, pause, &PauseGame::EndTutorial);

    // Sound.
    SceneObject& music = w.createObject(MusicManagement);
    pause.musicManagement = &music;
    // The pause owner holds the music's object, switched off here, but the ambience's source,
    // which stays active.
    pause.pauseMenuMusic = &loopingSound(w, PauseMenuMusic, 60.0f, false).object();
    pause.ambientSound = &loopingSound(w, AmbientSound, 30.0f);

    // Sleeping has its two cameras; they stay off until the bed is in.
    pause.sleepCamera = &w.createObject(SleepCamera);
    pause.sleepCamera->setActive(false);
    pause.wakeUpCamera = &w.createObject(WakeUpCamera);
    pause.wakeUpCamera->setActive(false);

    // Dereferences the controls and timer canvases, so it must stay below the lines that create
    // them.
    buildHudDisplays(w, hero, inGame, *pause.controlsUI, *pause.timerCanvas);

    SceneObject& died = endScreen(w, DiedCanvas, "You Died", loading);
    SceneObject& failed = endScreen(w, MissionFailedCanvas, "Mission Failed", loading);
    // The hero's death reaches the pause owner and shows one of the two screens.
    if (auto* status = hero.getComponent<PlayerStatus>()) {
        // All three pointers are set together, so the status never knows the end screens without
        // the display owner.
        status->manageHUD = &hud;
        status->diedCanvas = &died;
        status->missionFailedCanvas = &failed;
    }
}

}  // namespace ch
