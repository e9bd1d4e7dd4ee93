#include <gtest/gtest.h>

#include <memory>

#include "content/GameHud.h"
#include "contract/InputNames.h"
#include "contract/ObjectNames.h"
#include "contract/SceneFlowNames.h"
#include "game_state/GameManager.h"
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

/// The game scene's display owner around a stand-in hero, with a wind sound and (unless told not to)
/// the game state.
struct HudFixture {
    TestWorld t;
    PauseGame* pause = nullptr;
    SceneObject* hero = nullptr;
    AudioSource* wind = nullptr;

    explicit HudFixture(bool withGameState = true, int tutorialEnabled = 0) {
        t.store().setInt("Tutorial_Enabled", tutorialEnabled);
        t.build([&](World& w) {
            if (withGameState) w.createObject(ObjectNames::GameState).addComponent<GameManager>();
            hero = &w.createObject(ObjectNames::Hero);
            wind = &w.createObject("Wind").addComponent<AudioSource>();
            buildGameHud(w, *hero);
        });
        pause = t->find(FlowObjects::ManageHud)->getComponent<PauseGame>();
        pause->windSound = wind;
        t.step();
    }
    World& w() { return t.world(); }
    bool active(const char* name) { return t->find(name) != nullptr; }
    int plays(const char* soundObject) {
        return t->find(soundObject)->getComponent<AudioSource>()->playCount();
    }
    void press(const char* button) {
        SceneObject* o = t->find(button);
        ASSERT_NE(o, nullptr) << button;
        o->getComponent<Button>()->press();
    }
    bool pauseLayout() {
        return active(FlowObjects::PauseCanvas) && active(FlowObjects::PauseMenuMusic) &&
               !active(FlowObjects::InGameCanvas) && !active(FlowObjects::FxCanvas) &&
               !active(FlowObjects::ControlsUI);
    }
    bool playLayout() {
        return !active(FlowObjects::PauseCanvas) && !active(FlowObjects::PauseMenuMusic) &&
               active(FlowObjects::InGameCanvas) && active(FlowObjects::FxCanvas) &&
               active(FlowObjects::ControlsUI);
    }
    bool muted(const char* ambientOrWind) {
        if (std::string_view(ambientOrWind) == "wind") return wind->mute;
        return t->find(FlowObjects::AmbientSound)->getComponent<AudioSource>()->mute;
    }
};

}  // namespace

// The freeze follows the press after 0.02 s of game time: two frames later at 0.02 s a frame, three
// at 1/60. The pause layout shows at once.
TEST(PauseGame, PauseFreezesAfterTwoHundredthsOfGameTime) {
    struct Case {
        float dt;
        bool backKey;
        int frozenOnFrameAfterPress;
    } cases[] = {{0.02f, false, 2}, {1.0f / 60.0f, false, 3}, {0.02f, true, 2}, {1.0f / 60.0f, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt << (c.backKey ? " back key" : " Pause"));
        HudFixture f;
        f.t.step(3, c.dt);
        ASSERT_EQ(f.w().timeScale(), 1.0f);
        if (c.backKey)
            f.t.input().tapKey(KeyCode::Escape);
        else
            f.t.input().tap(InputButtons::Pause);
        f.t.step(1, c.dt);  // the press frame
        EXPECT_TRUE(f.pause->paused);
        EXPECT_TRUE(f.pauseLayout());
        EXPECT_TRUE(f.muted("wind"));
        EXPECT_TRUE(f.muted("ambient"));
        EXPECT_EQ(f.plays(FlowObjects::SelectSound), 1);
        for (int frame = 1; frame < c.frozenOnFrameAfterPress; ++frame) {
            f.t.step(1, c.dt);
            EXPECT_EQ(f.w().timeScale(), 1.0f) << "frame " << frame << " after the press";
        }
        f.t.step(1, c.dt);
        EXPECT_EQ(f.w().timeScale(), 0.0f);
        const double gameTime = f.w().time();
        f.t.step(30, c.dt);
        EXPECT_EQ(f.w().time(), gameTime);  // scaled time stands still
        EXPECT_TRUE(f.pause->paused);
    }
}

// Resume restores the time scale on the next frame; the banners stay hidden 0.3 s of game time more.
TEST(PauseGame, ResumeUnfreezesNextFrameAndHoldsTheBannersBack) {
    HudFixture f;
    ClipPlayer* banner = f.pause->missionMessage.get();
    ASSERT_NE(banner, nullptr);
    AnimationClip on;
    on.name = "Mission_Message_On";
    on.length = 2.0f;
    banner->clips.push_back(on);

    f.t.input().tap(InputButtons::Pause);
    f.t.step(5, 0.02f);
    ASSERT_EQ(f.w().timeScale(), 0.0f);
    f.press(FlowObjects::ResumeButton);
    EXPECT_FALSE(f.pause->paused);
    EXPECT_TRUE(f.playLayout());
    EXPECT_FALSE(f.muted("wind"));
    EXPECT_FALSE(f.muted("ambient"));
    EXPECT_EQ(f.plays(FlowObjects::BackSound), 1);
    f.t.step(1, 0.02f);
    EXPECT_EQ(f.w().timeScale(), 1.0f);

    // A mission shows its banner every frame; the owner hides it until 0.3 s have passed.
    double resumed = f.w().time();
    double shownAt = -1.0;
    for (int i = 0; i < 40 && shownAt < 0.0; ++i) {
        banner->play("Mission_Message_On");
        f.t.step(1, 0.02f);
        if (banner->currentClip() == "Mission_Message_On") shownAt = f.w().time() - resumed;
    }
    EXPECT_GE(shownAt, 0.28);
    EXPECT_LE(shownAt, 0.36);
}

// While the settings or the coin canvas is open the back key is theirs; a back handler that closes the
// coin canvas takes the press, so the same press never also unpauses, whichever runs first.
TEST(PauseGame, BackKeyClosesOneScreenAtATime) {
    class CoinScreenBack : public Component {
        CH_COMPONENT(CoinScreenBack)
      public:
        int order = 0;
        Ref<SceneObject> coins, pauseMenu;
        int executionOrder() const override { return order; }
        void onFrame() override {
            if (!coins || !coins->activeSelf() || !world().input().takeKeyDown(KeyCode::Escape)) return;
            coins->setActive(false);
            pauseMenu->setActive(true);
        }
    };
    for (int order : {-10, 10}) {
        SCOPED_TRACE(order);
        HudFixture f;
        f.t.build([&](World& w) {
            w.createObject("CoinBack").addComponentWith<CoinScreenBack>([&](CoinScreenBack& b) {
                b.order = order;
                b.coins = f.pause->currencyCanvas;
                b.pauseMenu = f.pause->pauseCanvas;
            });
        });
        f.t.input().tap(InputButtons::Pause);
        f.t.step(5, 0.02f);
        f.pause->currencyCanvas->setActive(true);
        f.pause->pauseCanvas->setActive(false);

        f.t.input().tapKey(KeyCode::Escape);
        f.t.step(1, 0.02f);
        EXPECT_FALSE(f.active(FlowObjects::CurrencyCanvas));
        EXPECT_TRUE(f.pause->paused);
        EXPECT_EQ(f.plays(FlowObjects::BackSound), 0);
        f.t.step(3, 0.02f);
        EXPECT_EQ(f.w().timeScale(), 0.0f);

        f.t.input().tapKey(KeyCode::Escape);
        f.t.step(2, 0.02f);
        EXPECT_FALSE(f.pause->paused);
        EXPECT_TRUE(f.playLayout());
        EXPECT_EQ(f.w().timeScale(), 1.0f);
    }
}

TEST(PauseGame, BackKeyIsIgnoredWhileTheSettingsCanvasIsOpen) {
    HudFixture f;
    f.t.input().tap(InputButtons::Pause);
    f.t.step(5, 0.02f);
    f.pause->optionsCanvas->setActive(true);
    f.t.input().tapKey(KeyCode::Escape);
    f.t.step(3, 0.02f);
    EXPECT_TRUE(f.pause->paused);
    EXPECT_TRUE(f.active(FlowObjects::OptionsCanvas));
    EXPECT_TRUE(f.active(FlowObjects::PauseCanvas));
    EXPECT_EQ(f.w().timeScale(), 0.0f);
}

// A full-screen menu freezes at once, from play or from the pause menu, and takes every display off;
// a later pause press does nothing. When it goes away the play layout and the time come back.
TEST(PauseGame, FullScreenMenuFreezesAtOnce) {
    for (bool fromPause : {false, true}) {
        SCOPED_TRACE(fromPause ? "from the pause menu" : "from play");
        HudFixture f;
        if (fromPause) {
            f.t.input().tap(InputButtons::Pause);
            f.t.step(1, 0.02f);
        }
        f.pause->optionsCanvas->setActive(true);
        f.pause->usingOtherMenu = true;
        f.t.step(1, 0.02f);
        EXPECT_EQ(f.w().timeScale(), 0.0f);
        EXPECT_FALSE(f.pause->paused);
        for (const char* name : {FlowObjects::PauseCanvas, FlowObjects::InGameCanvas, FlowObjects::FxCanvas,
                                 FlowObjects::ControlsUI, FlowObjects::PauseMenuMusic,
                                 FlowObjects::OptionsCanvas, FlowObjects::MusicManagement})
            EXPECT_FALSE(f.active(name)) << name;
        EXPECT_FALSE(f.muted("wind"));
        EXPECT_TRUE(f.muted("ambient"));

        f.t.input().tap(InputButtons::Pause);
        f.t.step(3, 0.02f);
        EXPECT_FALSE(f.pause->paused);
        EXPECT_FALSE(f.active(FlowObjects::PauseCanvas));
        EXPECT_EQ(f.w().timeScale(), 0.0f);

        f.pause->usingOtherMenu = false;
        f.t.step(1, 0.02f);
        EXPECT_TRUE(f.playLayout());
        EXPECT_TRUE(f.active(FlowObjects::MusicManagement));
        EXPECT_FALSE(f.muted("ambient"));
        EXPECT_EQ(f.w().timeScale(), 1.0f);
    }
}

// A rebuild request clears the in-game icons at once and opens the respawn window from 0.3 s down to
// 0.1 s of the timer; pausing clears them once and moves the pause map's icons out, and play removes
// those again.
TEST(PauseGame, MinimapIconsAreClearedAndRespawned) {
    HudFixture f;
    SceneObject* inGamePanel = f.pause->miniMapPanelInGame.get();
    auto icon = [&](SceneObject& panel) { return &f.w().createObject("Icon", &panel.transform()); };
    icon(*inGamePanel);
    icon(*inGamePanel);
    f.pause->refreshMinimapIcons = 0.5f;
    f.t.step(1, 0.02f);
    EXPECT_EQ(inGamePanel->transform().childCount(), 0u);
    int firstOpen = -1, openFrames = 0;
    for (int frame = 2; frame <= 40; ++frame) {
        f.t.step(1, 0.02f);
        if (f.pause->respawnMinimapIcons) {
            if (firstOpen < 0) firstOpen = frame;
            ++openFrames;
        }
    }
    EXPECT_NEAR(firstOpen, 11, 1);
    EXPECT_NEAR(openFrames, 10, 1);
    EXPECT_FALSE(f.pause->respawnMinimapIcons);

    icon(*inGamePanel);
    SceneObject* pausePanel = f.pause->miniMapPanel.get();
    icon(*pausePanel);
    icon(*pausePanel);
    f.t.input().tap(InputButtons::Pause);
    f.t.step(1, 0.02f);
    EXPECT_EQ(inGamePanel->transform().childCount(), 0u);
    EXPECT_EQ(pausePanel->transform().childCount(), 0u);
    EXPECT_EQ(f.pause->outsideMinimap->transform().childCount(), 2u);
    icon(*inGamePanel);  // icons placed while paused stay for this pause
    f.t.step(3, 0.02f);
    EXPECT_EQ(inGamePanel->transform().childCount(), 1u);
    f.press(FlowObjects::ResumeButton);
    f.t.step(1, 0.02f);
    EXPECT_EQ(f.pause->outsideMinimap->transform().childCount(), 0u);
}

TEST(PauseGame, InsideABuildingTheMinimapGivesWayToThePauseIcon) {
    HudFixture f;
    auto* inside = f.hero->getComponent<PlayerInteriorDetect>();
    ASSERT_NE(inside, nullptr);
    EXPECT_TRUE(f.active(FlowObjects::MiniMapCanvas));
    EXPECT_FALSE(f.active(FlowObjects::PauseIcon));
    inside->playerInside = true;
    f.t.step();
    EXPECT_TRUE(f.pause->playerInside);
    EXPECT_FALSE(f.active(FlowObjects::MiniMapCanvas));
    EXPECT_FALSE(f.pause->minimapContent->activeSelf());
    EXPECT_TRUE(f.active(FlowObjects::PauseIcon));
    f.pause->sleepCamera->setActive(true);
    f.t.step();
    EXPECT_FALSE(f.active(FlowObjects::PauseIcon));
    f.pause->sleepCamera->setActive(false);
    inside->playerInside = false;
    f.t.step();
    EXPECT_TRUE(f.active(FlowObjects::MiniMapCanvas));
    EXPECT_TRUE(f.pause->minimapContent->activeSelf());
    EXPECT_FALSE(f.active(FlowObjects::PauseIcon));
}

// The tutorial opens once on the first unpaused frame with a game state; "Got it" stores it off.
TEST(PauseGame, TutorialOpensOnceAndEndTutorialStoresItOff) {
    HudFixture f(true, 1);
    EXPECT_TRUE(f.active(FlowObjects::TutorialCanvas));
    f.press(FlowObjects::EndTutorialButton);
    EXPECT_FALSE(f.active(FlowObjects::TutorialCanvas));
    EXPECT_EQ(f.t.store().getInt("Tutorial_Enabled", 1), 0);
    f.t.step(10);
    EXPECT_FALSE(f.active(FlowObjects::TutorialCanvas));

    HudFixture off(true, 0);
    off.t.step(10);
    EXPECT_FALSE(off.active(FlowObjects::TutorialCanvas));

    // Without the game state the tutorial waits for it.
    HudFixture late(false, 1);
    late.t.step(5);
    EXPECT_FALSE(late.active(FlowObjects::TutorialCanvas));
    late.t.build([](World& w) { w.createObject(ObjectNames::GameState).addComponent<GameManager>(); });
    late.t.step(2);
    EXPECT_TRUE(late.active(FlowObjects::TutorialCanvas));
}

// The pause menu's way out freezes the game and loads the main menu, with or without the game state.
TEST(PauseGame, MainMenuSubscribeAndExitButtons) {
    for (bool withState : {true, false}) {
        SCOPED_TRACE(withState ? "with the game state" : "without");
        HudFixture f(withState);
        f.t->registerScene(SceneNames::MainMenu, [](World& w) { w.createObject("Menu"); });
        GameManager* gm =
            withState ? f.t->find(ObjectNames::GameManager)->getComponent<GameManager>() : nullptr;
        if (gm) gm->firstAdCompleted = true;
        f.t.input().tap(InputButtons::Pause);
        f.t.step(1);
        f.press(FlowObjects::SubscribeButton);
        ASSERT_EQ(f.w().presentation().openedLinks().size(), 1u);
        EXPECT_EQ(f.w().presentation().openedLinks()[0], f.pause->channelLink);
        f.press(FlowObjects::MainMenuButton);
        EXPECT_TRUE(f.pause->usingOtherMenu);
        EXPECT_TRUE(f.active(FlowObjects::LoadingCanvas));
        if (gm) {
            EXPECT_FALSE(gm->firstAdCompleted);
        }
        f.t.step(1);
        EXPECT_EQ(f.w().sceneName(), SceneNames::MainMenu);
        EXPECT_EQ(f.w().timeScale(), 0.0f);  // the menu sets it back itself
    }
    HudFixture f;
    f.t.input().tap(InputButtons::Pause);
    f.t.step(1);
    f.press(FlowObjects::ExitButton);
    EXPECT_TRUE(f.w().quitRequested());
}
