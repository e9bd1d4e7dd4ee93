#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.h"
#include "contract/ObjectNames.h"
#include "contract/SceneFlowNames.h"
#include "game_state/GameManager.h"
#include "game_state/Links.h"
#include "game_state/MissionFailedMenu.h"
#include "game_state/PauseGame.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/present/AudioSource.h"
#include "platform/present/Presentation.h"
#include "platform/ui/Button.h"
#include "support/TestWorld.h"
#include "world/PlayerInteriorDetect.h"

using namespace ch;
using namespace ch::test;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// One launch of the game on a save: the content registered, started in `scene`.
struct Launch {
    TestWorld t;

    explicit Launch(const char* scene = SceneNames::Startup) {
        registerContent(t.world());
        EXPECT_TRUE(t->loadSceneNow(scene));
    }
    World& w() { return t.world(); }
    /// Frames until the scene is `name`; the unscaled seconds that took, or -1 after `limit` seconds.
    double runUntil(const char* name, double limit = 3.0) {
        const double start = w().unscaledTime();
        while (w().sceneName() != name) {
            if (w().unscaledTime() - start > limit) return -1.0;
            t.step(1, kFrame);
        }
        return w().unscaledTime() - start;
    }
    void press(const char* button) {
        SceneObject* o = t->find(button);
        ASSERT_NE(o, nullptr) << button;
        o->getComponent<Button>()->press();
    }
    int plays(const char* sound) { return t->find(sound)->getComponent<AudioSource>()->playCount(); }
    GameManager* state() {
        SceneObject* o = t->find(ObjectNames::GameManager);
        return o ? o->getComponent<GameManager>() : nullptr;
    }
};

}  // namespace

// First launch: 0.3 s, the privacy screen, start, the intro, either button, 0.3 s, the main menu; there
// the privacy screen counts as passed, and the next launch goes straight to the intro.
TEST(SceneFlow, FirstLaunchEndToEndAndTheNextLaunchSkipsThePrivacyScreen) {
    for (const char* introButton : {FlowObjects::SubscribeButton, FlowObjects::DontSubscribeButton}) {
        SCOPED_TRACE(introButton);
        Launch first;
        double waited = first.runUntil(SceneNames::PolicyInfo);
        EXPECT_GE(waited, 0.3 - 1e-6);
        EXPECT_LE(waited, 0.3 + 2.5 * kFrame);
        ASSERT_NE(first.t->find(FlowObjects::PolicyCheck), nullptr);  // it came along
        ASSERT_NE(first.state(), nullptr);

        first.press(FlowObjects::PrivacyPolicyButton);
        first.press(FlowObjects::StartButton);
        ASSERT_GE(first.runUntil(SceneNames::Intro, 0.1), 0.0);
        EXPECT_FALSE(first.t.store().hasKey("seenPolicyMessage"));

        first.t.step(10, kFrame);
        first.press(introButton);
        const bool subscribe = std::string(introButton) == FlowObjects::SubscribeButton;
        EXPECT_EQ(first.plays(FlowObjects::SelectSound), subscribe ? 0 : 1);
        EXPECT_NE(first.t->find(FlowObjects::LoadingCanvas), nullptr);
        waited = first.runUntil(SceneNames::MainMenu);
        EXPECT_GE(waited, 0.3 - kFrame);
        EXPECT_LE(waited, 0.3 + 2.5 * kFrame);
        const auto& links = first.w().presentation().openedLinks();
        ASSERT_EQ(links.size(), subscribe ? 2u : 1u);
        EXPECT_EQ(links[0], Links::kPrivacyPolicy);
        if (subscribe) {
            EXPECT_EQ(links[1], Links::kChannel);
        }

        first.t.step(1, kFrame);
        EXPECT_EQ(first.t.store().getInt("seenPolicyMessage", 0), 1);
        first.t.step(1, kFrame);
        EXPECT_EQ(first.t->find(FlowObjects::PolicyCheck), nullptr);
        EXPECT_NE(first.state(), nullptr);

        Launch second;
        second.t.store().setInt("seenPolicyMessage", 1);
        second.w().loadSceneNow(SceneNames::Startup);
        waited = second.runUntil(SceneNames::Intro);
        EXPECT_GE(waited, 0.3 - 1e-6);
        EXPECT_LE(waited, 0.3 + 2.5 * kFrame);
        EXPECT_EQ(second.w().sceneLoadCount(), 3u);  // start-up twice (construction, reload), then the intro
    }
}

// A launch closed before the main menu shows the privacy screen again, and so does a stored value
// that is neither 0 nor 1 (it must not leave the start-up scene waiting).
TEST(SceneFlow, PrivacyScreenShowsUntilTheMainMenuIsReached) {
    for (int stored : {-1, 0, 2, 7}) {
        SCOPED_TRACE(stored);
        TestWorld t;
        if (stored != 0) t.store().setInt("seenPolicyMessage", stored);
        registerContent(t.world());
        t->loadSceneNow(SceneNames::Startup);
        t.run(0.5f, kFrame);
        EXPECT_EQ(t->sceneName(), SceneNames::PolicyInfo);
        t->find(FlowObjects::StartButton)->getComponent<Button>()->press();
        t.run(0.5f, kFrame);
        EXPECT_EQ(t->sceneName(), SceneNames::Intro);
        EXPECT_EQ(t.store().getInt("seenPolicyMessage", 0), stored);  // not passed yet
    }
}

// Play needs all three starter items: each of the seven other combinations shows the message and
// loads nothing; all three load "Game" once, 0.3 s later, however often play is pressed meanwhile.
TEST(SceneFlow, PlayNeedsTheThreeStarterItems) {
    for (int owned = 0; owned < 8; ++owned) {
        SCOPED_TRACE(owned);
        Launch menu(SceneNames::MainMenu);
        menu.t.step(1, kFrame);
        GameManager* gm = menu.state();
        ASSERT_NE(gm, nullptr);
        gm->Player_Skin_1_Owned = owned & 1;
        gm->Super_Power_1_Owned = (owned >> 1) & 1;
        gm->Playable_1_Owned = (owned >> 2) & 1;
        menu.t.step(1, kFrame);
        const uint64_t loads = menu.w().sceneLoadCount();
        menu.press(FlowObjects::PlayButton);
        EXPECT_EQ(menu.plays(FlowObjects::SelectSound), 1);
        if (owned != 7) {
            EXPECT_NE(menu.t->find(FlowObjects::StartMessageCanvas), nullptr);
            menu.t.run(1.0f, kFrame);
            EXPECT_EQ(menu.w().sceneName(), SceneNames::MainMenu);
            EXPECT_EQ(menu.w().sceneLoadCount(), loads);
            EXPECT_FALSE(menu.t.store().hasKey("gameStarted"));
            EXPECT_EQ(gm->gameStarted, 0);
            continue;
        }
        EXPECT_EQ(menu.t->find(FlowObjects::StartMessageCanvas), nullptr);
        EXPECT_EQ(menu.t.store().getInt("gameStarted", 0), 1);
        // Pressed again during the wait, nothing restarts.
        const double start = menu.w().unscaledTime();
        menu.t.step(6, kFrame);
        EXPECT_NE(menu.t->find(FlowObjects::LoadingCanvas), nullptr);
        menu.press(FlowObjects::PlayButton);
        ASSERT_GE(menu.runUntil(SceneNames::Game), 0.0);
        const double total = menu.w().unscaledTime() - start;
        EXPECT_GE(total, 0.3 - kFrame);
        EXPECT_LE(total, 0.3 + 2.5 * kFrame);
        EXPECT_EQ(menu.w().sceneLoadCount(), loads + 1);
        menu.t.step(30, kFrame);
        EXPECT_EQ(menu.w().sceneLoadCount(), loads + 1);
        EXPECT_NE(menu.t->find(FlowObjects::ManageHud), nullptr);
    }
}

// The main menu is entered frozen after a death or the pause menu's way out; its `FixTime` lets the
// play button's wait run (without it the wait would never end).
TEST(SceneFlow, MainMenuEnteredFrozenStillPlays) {
    for (bool withFixTime : {true, false}) {
        SCOPED_TRACE(withFixTime ? "with FixTime" : "without");
        TestWorld t;
        for (const char* key : {"Player_Skin_1_Owned", "Super_Power_1_Owned", "Playable_1_Owned"})
            t.store().setInt(key, 1);
        registerContent(t.world());
        t->setTimeScale(0.0f);
        t->loadSceneNow(SceneNames::MainMenu);
        if (!withFixTime) t->find(FlowObjects::FixTime)->setActive(false);
        t.step(2, kFrame);
        t->find(FlowObjects::PlayButton)->getComponent<Button>()->press();
        t.run(0.5f, kFrame);
        if (withFixTime) {
            EXPECT_EQ(t->sceneName(), SceneNames::Game);
            EXPECT_EQ(t->timeScale(), 1.0f);
        } else {
            EXPECT_EQ(t->sceneName(), SceneNames::MainMenu);
            EXPECT_EQ(t->timeScale(), 0.0f);
        }
    }
}

// The game scene's display owner has every object it switches, and the hero carries the inside flag.
TEST(SceneFlow, GameSceneWiresTheDisplayOwner) {
    Launch game(SceneNames::Game);
    game.t.step(1, kFrame);
    SceneObject* hud = game.t->find(FlowObjects::ManageHud);
    ASSERT_NE(hud, nullptr);
    const PauseGame* p = hud->getComponent<PauseGame>();
    ASSERT_NE(p, nullptr);
    const Ref<SceneObject>* objects[] = {
        &p->pauseCanvas,     &p->inGameCanvas,     &p->controlsUI,         &p->fxCanvas,
        &p->pauseMenuMusic,  &p->playerController, &p->pauseIcon,          &p->sleepCamera,
        &p->wakeUpCamera,    &p->miniMapPanel,     &p->miniMapPanelInGame, &p->outsideMinimap,
        &p->minimapContent,  &p->loadingCanvas,    &p->miniMapCanvas,      &p->optionsCanvas,
        &p->currencyCanvas,  &p->musicManagement,  &p->timerCanvas,        &p->dialogCanvas,
        &p->gameManagerSave, &p->tutorialCanvas};
    for (const Ref<SceneObject>* o : objects)
        EXPECT_FALSE(o->empty()) << "reference " << (o - objects[0]);
    EXPECT_FALSE(p->ambientSound.empty());
    EXPECT_FALSE(p->windSound.empty());
    EXPECT_FALSE(p->missionMessage.empty());
    EXPECT_FALSE(p->missionCompleteMessage.empty());
    EXPECT_FALSE(p->respectBarCanvas.empty());
    EXPECT_NE(p->playerController->getComponent<PlayerInteriorDetect>(), nullptr);
    EXPECT_EQ(p->playerController->name(), ObjectNames::Hero);
    for (const char* screen : {FlowObjects::DiedCanvas, FlowObjects::MissionFailedCanvas}) {
        bool found = false;
        for (const auto& o : game.w().objects())
            found |= o->name() == screen && o->getComponent<MissionFailedMenu>() != nullptr;
        EXPECT_TRUE(found) << screen;
    }
}
