/*
 * Runs the pause state of the game scene and the screens, sounds, icons and tutorial that depend
 * on it. Each frame OnPause settles paused and playerInside first, and the later steps read them.
 * Buttons only change flags and layout; the time scale follows in OnPause, which uses latch flags
 * to do each changeover once. Frozen time also halts the countdowns here, since they run on scaled
 * time.
 */
#include "game_state/PauseGame.h"

#include <vector>

#include "contract/InputNames.h"
#include "contract/SceneFlowNames.h"
#include "game_state/GameManager.h"
#include "game_state/Links.h"
#include "game_state/MenuActions.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/World.h"
#include "platform/present/AudioSource.h"
#include "platform/present/Presentation.h"
#include "platform/store/KeyValueStore.h"
#include "world/PlayerInteriorDetect.h"

namespace ch {

namespace {

using MenuActions::isActive;
using MenuActions::setActive;

/// s of game time between the pause press and the freeze.
constexpr float kStopTime = 0.02f;
/// s of game time the stop waits after a full-screen menu has gone.
constexpr float kStopTimeAfterMenu = 0.2f;
/// s of game time the head-up banners stay hidden after a pause.
constexpr float kBannerHold = 0.3f;
/// Icon refresh: above this the in-game icons are cleared (s).
constexpr float kRefreshClear = 0.3f;
/// Icon refresh: above this (and up to the clear mark) the respawn window is open (s).
constexpr float kRefreshRespawn = 0.1f;

// Children already waiting for removal are skipped, because this can run on the same holder in
// consecutive frames.
void removeChildren(World& world, const Ref<SceneObject>& holder) {
    SceneObject* h = holder.get();
    if (!h) return;
    for (Transform* child : h->transform().children())
        if (!child->object().removalPending()) world.remove(child->object());
}

void setMuted(const Ref<AudioSource>& source, bool muted) {
    if (AudioSource* s = source.get()) s->mute = muted;
}

void playClip(const Ref<ClipPlayer>& player, const char* clip) {
    if (ClipPlayer* p = player.get()) p->play(clip);
}

}  // namespace

PauseGame::PauseGame() : channelLink(Links::kChannel) {}

// OnPause must stay first: the other three would otherwise work from last frame's state.
void PauseGame::onFrame() {
    OnPause();
    PauseIconInside();
    DestroyMinimapIcons();
    StartTutorial();
}

// A missing hero or detector counts as outdoors, which keeps the minimap on.
bool PauseGame::heroInside() const {
    const SceneObject* hero = playerController.get();
    const auto* detect = hero ? hero->getComponent<PlayerInteriorDetect>() : nullptr;
    return detect && detect->playerInside;
}

void PauseGame::pauseLayout() {
    setActive(pauseCanvas, true);
    setActive(inGameCanvas, false);
    setActive(fxCanvas, false);
    setActive(controlsUI, false);
    setActive(pauseMenuMusic, true);
}

// Undoes pauseLayout object by object; an object added to one belongs in the other too.
void PauseGame::playLayout() {
    setActive(pauseCanvas, false);
    setActive(inGameCanvas, true);
    setActive(fxCanvas, true);
    setActive(controlsUI, true);
    setActive(pauseMenuMusic, false);
}

void PauseGame::setSounds(bool windMuted, bool ambientMuted) {
    setMuted(windSound, windMuted);
    setMuted(ambientSound, ambientMuted);
}

// Handles three states: another full-screen menu, paused, and playing. The other menu takes
// precedence and drops a running pause, so the game comes back in play and not in the pause menu.
void PauseGame::OnPause() {
    World& w = world();
    TouchInput& input = w.input();
    if (usingOtherMenu) {
        // setFreeze limits this changeover to the first frame of the other menu, so whatever that
        // menu switches on afterwards is not switched off again.
        if (!setFreeze) {
            setActive(musicManagement, false);
            for (const Ref<SceneObject>* o : {&pauseCanvas, &inGameCanvas, &fxCanvas, &controlsUI,
                                              &pauseMenuMusic, &optionsCanvas, &currencyCanvas})
                setActive(*o, false);
            setSounds(false, true);
            paused = false;
            w.setTimeScale(0.0f);
            setFreeze = true;
        }
        // Arms the block below that restores play once the other menu is gone.
        setupPause = false;
    } else {
        if (paused) {
            // The settings and coin screens close on the back key themselves.
            if (!isActive(optionsCanvas) && !isActive(currencyCanvas) && input.takeKeyDown(KeyCode::Escape)) {
                MenuActions::playSound(w, FlowObjects::BackSound);
                playLayout();
                setSounds(false, false);
                paused = false;
            }
            // Lets a little game time pass before the freeze. At 60 frames per second 0.02 s falls
            // to about 0.003, then below zero, and the third paused frame stops time.
            if (stopTime > 0.0f)
                stopTime -= w.deltaTime();
            else
                w.setTimeScale(0.0f);
            // Arms the single reset to 1 that follows when the pause ends.
            unFreezeTime = false;
        } else {
            if (input.getButtonDown(InputButtons::Pause) || input.takeKeyDown(KeyCode::Escape)) {
                MenuActions::playSound(w, FlowObjects::SelectSound);
                pauseLayout();
                setSounds(true, true);
                paused = true;
            }
            // Written once per resume and not every frame, so a time scale set elsewhere during
            // play is not overwritten.
            if (!unFreezeTime) {
                w.setTimeScale(1.0f);
                unFreezeTime = true;
            }
            // Refilled on every playing frame, including the one of the press, so each pause
            // starts with the full delay.
            stopTime = kStopTime;
        }
        setFreeze = false;
        if (!setupPause) {
            // The full-screen menu has just gone away.
            setActive(musicManagement, true);
            playLayout();
            setMuted(ambientSound, false);
            w.setTimeScale(1.0f);
            stopTime = kStopTimeAfterMenu;
            setupPause = true;
        }
    }
    // Read after the pause logic but regardless of its state, so the minimap follows the hero in
    // and out of buildings even under a menu.
    playerInside = heroInside();
    setActive(miniMapCanvas, !playerInside);
}

// The icon shows indoors only, and stays away while the sleep or wake-up camera is active.
void PauseGame::PauseIconInside() {
    setActive(pauseIcon, playerInside && !isActive(sleepCamera) && !isActive(wakeUpCamera));
}

// Replays the closing clips on each call, so a banner that opens during the hold is put away
// again.
void PauseGame::hideMessages() {
    playClip(missionMessage, FlowClips::MissionMessageOff);
    playClip(missionCompleteMessage, FlowClips::MissionCompleteMessageOff);
    playClip(respectBarCanvas, FlowClips::RespectBarOff);
    clearingMissionComplete -= world().deltaTime();
}

// Two separate jobs: moving icons when a pause starts or ends, and a timed refresh driven by
// refreshMinimapIcons.
void PauseGame::DestroyMinimapIcons() {
    World& w = world();
    if (paused) {
        // Clears the in-game panel once per pause; the flag is released on resume.
        if (!deleteInGameMinimapIcons) {
            removeChildren(w, miniMapPanelInGame);
            deleteInGameMinimapIcons = true;
        }
        // Icons left on the pause panel are parked under outsideMinimap and removed from there
        // when play resumes.
        if (SceneObject* panel = miniMapPanel.get(); panel && outsideMinimap) {
            // Copied first: re-parenting changes the panel's list.
            std::vector<Transform*> icons = panel->transform().children();
            for (Transform* icon : icons)
                icon->setParent(&outsideMinimap->transform());
        }
        // Refilled on every paused frame, so the hold only starts to run down after the pause.
        clearingMissionComplete = kBannerHold;
        hideMessages();
    } else {
        removeChildren(w, outsideMinimap);
        deleteInGameMinimapIcons = false;
        if (clearingMissionComplete > 0.0f) hideMessages();
    }

    const float dt = w.deltaTime();
    // The value counts down through three phases. Starting at 0.5, the first 0.2 s clear the panel
    // and keep respawning off, the next 0.2 s allow it, and the last 0.1 s run out with it off
    // again.
    if (refreshMinimapIcons > kRefreshClear) {
        refreshMinimapIcons -= dt;
        // One clearing per refresh; the later phases release the flag for the next.
        if (!deleteInGameMinimapIcons2) {
            removeChildren(w, miniMapPanelInGame);
            deleteInGameMinimapIcons2 = true;
        }
        respawnMinimapIcons = false;
    } else if (refreshMinimapIcons > kRefreshRespawn) {
        refreshMinimapIcons -= dt;
        respawnMinimapIcons = true;
        deleteInGameMinimapIcons2 = false;
    } else {
        respawnMinimapIcons = false;
        if (refreshMinimapIcons > 0.0f) refreshMinimapIcons -= dt;
        deleteInGameMinimapIcons2 = false;
    }
    setActive(minimapContent, !playerInside);
}

// setTutorial keeps the canvas from being reopened every frame. It is released while the tutorial
// is disabled, so enabling it again shows the canvas once more.
void PauseGame::StartTutorial() {
    GameManager* gm = MenuActions::gameManager(world(), gameManagerSave);
    if (!gm) return;  // postponed until the game state is there
    if (gm->Tutorial_Enabled != 1) {
        setTutorial = false;
    } else if (!paused && !setTutorial) {
        setActive(tutorialCanvas, true);
        setTutorial = true;
    }
}

void PauseGame::EndTutorial() {
    MenuActions::playSound(world(), FlowObjects::SelectSound);
    // Clearing the field stops StartTutorial in this session. The key is stored even without a
    // game state, so the next load still finds the tutorial off.
    if (GameManager* gm = MenuActions::gameManager(world(), gameManagerSave)) gm->Tutorial_Enabled = 0;
    world().store().setInt("Tutorial_Enabled", 0);
    setActive(tutorialCanvas, false);
}

// Matches the back key's path in OnPause. Time is not restarted here: the next playing pass of
// OnPause does it, because unFreezeTime was cleared during the pause.
void PauseGame::ResumeGame() {
    MenuActions::playSound(world(), FlowObjects::BackSound);
    playLayout();
    setSounds(false, false);
    paused = false;
}

void PauseGame::GoToMainMenu() {
    MenuActions::playSound(world(), FlowObjects::SelectSound);
    // The exit interstitial comes with the ad pacing.
    if (GameManager* gm = MenuActions::gameManager(world(), gameManagerSave)) gm->firstAdCompleted = false;
    // Makes OnPause treat the exit as a full-screen menu: if it runs again before the scene
    // changes, it hides the canvases and stops time.
    usingOtherMenu = true;
    setActive(loadingCanvas, true);
    world().loadScene(SceneNames::MainMenu);
}

void PauseGame::Subscribe() {
    world().presentation().openURL(channelLink);
}

void PauseGame::ExitGame() {
    world().quit();
}

}  // namespace ch
