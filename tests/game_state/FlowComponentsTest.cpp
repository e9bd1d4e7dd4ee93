#include <gtest/gtest.h>

#include <memory>

#include "FixtureObjects.h"
#include "contract/InputNames.h"
#include "contract/ObjectNames.h"
#include "contract/SceneFlowNames.h"
#include "game_state/FixTime.h"
#include "game_state/FixTimeScale.h"
#include "game_state/GameManager.h"
#include "game_state/MainMenuControls.h"
#include "game_state/MissionFailedMenu.h"
#include "game_state/PauseControls.h"
#include "game_state/PauseGame.h"
#include "game_state/PauseIdentifier.h"
#include "game_state/PauseTest.h"
#include "game_state/SceneChangeTimer.h"
#include "game_state/SimpleMenuSwitch.h"
#include "game_state/UIButton.h"
#include "platform/physics/BoxCollider.h"
#include "platform/present/AudioClip.h"
#include "platform/present/AudioSource.h"
#include "support/TestWorld.h"

using namespace ch;
using namespace ch::test;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// A small scene with the two menu sounds, the scenes the flow loads as empty stand-ins, and
/// optionally the game state.
struct FlowFixture : FixtureObjects {
    explicit FlowFixture(bool withGameState) {
        for (const char* scene : {SceneNames::MainMenu, SceneNames::Game, SceneNames::Intro})
            t->registerScene(scene, [](World& w) { w.createObject("Scenery"); });
        t.build([&](World& w) {
            for (const char* sound : {FlowObjects::SelectSound, FlowObjects::BackSound})
                w.createObject(sound).addComponent<AudioSource>().clip =
                    std::make_shared<AudioClip>(AudioClip{sound, 0.2f});
            if (withGameState) w.createObject(ObjectNames::GameState).addComponent<GameManager>();
        });
    }
    int plays(const char* sound) { return t->find(sound)->getComponent<AudioSource>()->playCount(); }
    GameManager* state() {
        SceneObject* o = t->find(ObjectNames::GameManager);
        return o ? o->getComponent<GameManager>() : nullptr;
    }
};

}  // namespace

// Without a game state play still sounds and shows the starter-items message, and loads nothing,
// also when the state goes away after the items were seen.
TEST(MainMenuControls, WithoutTheGameStatePlayShowsTheMessage) {
    for (bool lostLater : {false, true}) {
        SCOPED_TRACE(lostLater ? "state removed after the items were seen" : "no state at all");
        FlowFixture f(lostLater);
        SceneObject& message = f.object("Message", false);
        auto& menu =
            f.add<MainMenuControls>("Menu", [&](MainMenuControls& m) { m.startMessageCanvas = &message; });
        f.t.step();
        if (lostLater) {
            GameManager* gm = f.state();
            gm->Player_Skin_1_Owned = gm->Super_Power_1_Owned = gm->Playable_1_Owned = 1;
            f.t.step();
            ASSERT_TRUE(menu.gameReady);
            f.t->remove(gm->object());
            f.t.step();
        }
        menu.PlayGame();
        EXPECT_EQ(f.plays(FlowObjects::SelectSound), 1);
        EXPECT_TRUE(message.activeSelf());
        f.t.run(1.0f);
        EXPECT_EQ(f.t->sceneLoadCount(), 0u);
        EXPECT_FALSE(f.t.store().hasKey("gameStarted"));
    }
}

// The death screens' buttons: retry reloads the game scene, the main-menu button goes back to the menu
// and clears `firstAdCompleted` of the game state it looks up; without a state it still goes back.
TEST(MissionFailedMenu, RetryAndMainMenuWithAndWithoutTheGameState) {
    struct Case {
        bool withState;
        bool retry;
        const char* scene;
    } cases[] = {{true, true, SceneNames::Game},
                 {true, false, SceneNames::MainMenu},
                 {false, true, SceneNames::Game},
                 {false, false, SceneNames::MainMenu}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + std::string(c.withState ? " with state" : " without state"));
        FlowFixture f(c.withState);
        SceneObject& loading = f.object("Loading", false);
        auto& menu =
            f.add<MissionFailedMenu>("Died", [&](MissionFailedMenu& m) { m.loadingCanvas = &loading; });
        f.t.step();
        GameManager* gm = f.state();
        if (gm) gm->firstAdCompleted = true;
        if (c.retry)
            menu.Retry();
        else
            menu.GoToMainMenu();
        EXPECT_EQ(f.plays(FlowObjects::SelectSound), 1);
        EXPECT_TRUE(loading.activeSelf());
        if (gm) {
            EXPECT_EQ(gm->firstAdCompleted, c.retry);
        }
        f.t.step();
        EXPECT_EQ(f.t->sceneName(), c.scene);
        EXPECT_EQ(f.t->sceneLoadCount(), 1u);
    }
}

// The alternative play button: before the menu tutorial is complete (or with no game state) it only
// opens its own canvas; after, it opens its target and loads "Game" 0.3 s later.
TEST(UIButton, PlayButtonWaitsForTheMenuTutorial) {
    struct Case {
        bool withState;
        int tutorialComplete;
        bool loads;
    } cases[] = {{true, 0, false}, {true, 1, true}, {false, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.withState << " " << c.tutorialComplete);
        FlowFixture f(c.withState);
        SceneObject& own = f.object("Own", false);
        SceneObject& target = f.object("Target", false);
        auto& button = f.add<UIButton>("Play", [&](UIButton& b) {
            b.This_Canvas = &own;
            b.Target_Canvas = &target;
            b.Using_Game_Manager = true;
        });
        f.t.step(2);
        if (GameManager* gm = f.state()) gm->menuTutorialComplete = c.tutorialComplete;
        EXPECT_EQ(button.gameManager.empty(), !c.withState);
        button.Play_Button();
        EXPECT_EQ(f.plays(FlowObjects::SelectSound), 1);
        EXPECT_EQ(own.activeSelf(), !c.loads);
        EXPECT_EQ(target.activeSelf(), c.loads);
        f.t.step(17, kFrame);
        EXPECT_EQ(f.t->sceneLoadCount(), 0u);
        f.t.step(3, kFrame);
        EXPECT_EQ(f.t->sceneLoadCount(), c.loads ? 1u : 0u);
    }
}

TEST(SceneChangeTimer, LoadsItsSceneOnceTheTimerHasRunOut) {
    FlowFixture f(false);
    f.add<SceneChangeTimer>("Timer", [](SceneChangeTimer& s) {
        s.Timer = 0.5f;
        s.Target_Scene = SceneNames::Intro;
    });
    f.t.run(0.5f, 0.02f);
    EXPECT_EQ(f.t->sceneLoadCount(), 0u);
    f.t.step(2, 0.02f);
    EXPECT_EQ(f.t->sceneName(), SceneNames::Intro);
    EXPECT_EQ(f.t->sceneLoadCount(), 1u);
}

// The time-scale companions: the collider that is on only while paused, the main menu's two fixes
// and the diagnostic that forces the scale and toggles on the back key.
TEST(PauseCompanions, IdentifierFixesAndDiagnostic) {
    FlowFixture f(false);
    PauseGame& hud = f.add<PauseGame>(FlowObjects::ManageHud, [](PauseGame&) {});
    BoxCollider* box = nullptr;
    f.t.build([&](World& w) {
        SceneObject& o = w.createObject("PauseZone");
        box = &o.addComponent<BoxCollider>();
        o.addComponentWith<PauseIdentifier>([&](PauseIdentifier& p) { p.manageHud = &hud; });
    });
    f.t.step();
    EXPECT_FALSE(box->enabled());
    f.t.input().tap(InputButtons::Pause);
    f.t.step();
    EXPECT_TRUE(box->enabled());
    hud.ResumeGame();
    f.t.step();
    EXPECT_FALSE(box->enabled());

    // FixTime holds the scale at 1 for its 0.3 s, then leaves it alone.
    FlowFixture menu(false);
    menu.t->setTimeScale(0.0f);
    auto& fix = menu.add<FixTime>("FixTime", [](FixTime&) {});
    menu.t.step();
    EXPECT_EQ(menu.t->timeScale(), 1.0f);
    menu.t.run(0.28f, 0.02f);
    EXPECT_GT(fix.fixingTime, 0.0f);
    menu.t->setTimeScale(0.5f);
    menu.t.step();
    EXPECT_EQ(menu.t->timeScale(), 1.0f);
    menu.t.run(0.1f, 0.02f);
    menu.t->setTimeScale(0.0f);
    menu.t.step(2, 0.02f);
    EXPECT_LE(fix.fixingTime, 0.0f);
    EXPECT_EQ(menu.t->timeScale(), 0.0f);

    // FixTimeScale: 1 at its start, and its object goes.
    FlowFixture other(false);
    other.t->setTimeScale(0.0f);
    other.add<FixTimeScale>("FixTimeScale", [](FixTimeScale&) {});
    other.t.step();
    EXPECT_EQ(other.t->timeScale(), 1.0f);
    EXPECT_EQ(other.t->find("FixTimeScale"), nullptr);

    // PauseTest forces the scale every frame; the back key toggles it.
    FlowFixture diag(false);
    auto& test = diag.add<PauseTest>("PauseTest", [](PauseTest&) {});
    diag.t.step();
    diag.t->setTimeScale(0.5f);
    diag.t.step();
    EXPECT_EQ(diag.t->timeScale(), 1.0f);
    diag.t.input().tapKey(KeyCode::Escape);
    diag.t.step(2);
    EXPECT_TRUE(test.Paused);
    EXPECT_EQ(diag.t->timeScale(), 0.0f);
    diag.t.input().tapKey(KeyCode::Escape);
    diag.t.step(2);
    EXPECT_FALSE(test.Paused);
    EXPECT_EQ(diag.t->timeScale(), 1.0f);
}

// The pause menu's coin button points the coin screen's back button at the pause menu.
TEST(PauseControls, CoinButtonOpensTheCoinScreenWithItsWayBack) {
    FlowFixture f(false);
    SceneObject& pauseMenu = f.object("PauseMenu");
    SceneObject& coins = f.object("Coins", false);
    auto& back = f.add<SimpleMenuSwitch>("CoinsBack", [](SimpleMenuSwitch&) {});
    auto& button = f.add<PauseControls>("CoinButton", [&](PauseControls& p) {
        p.currencyBackButton = &back;
        p.currencyCanvas = &coins;
        p.thisCanvas = &pauseMenu;
    });
    f.t.step();
    button.GoToCurrencyMenu();
    EXPECT_EQ(f.plays(FlowObjects::SelectSound), 1);
    EXPECT_TRUE(coins.activeSelf());
    EXPECT_FALSE(pauseMenu.activeSelf());
    EXPECT_EQ(back.targetCanvas.get(), &pauseMenu);
}
