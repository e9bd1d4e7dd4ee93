#include <gtest/gtest.h>

#include <memory>

#include "app/Autoplay.h"
#include "app/RunReport.h"
#include "content/GameScene.h"
#include "content/Scenes.h"
#include "contract/SceneFlowNames.h"
#include "platform/core/World.h"
#include "platform/present/Presentation.h"
#include "platform/store/MemoryStore.h"

using namespace ch;

// The demo run starts like a first launch: it taps through the privacy screen, the intro and the main
// menu with the pointer, buys the starter items in the shop, closes the tutorial and plays,
// pausing once on the way.
TEST(MenuAutoplay, TapsThroughTheMenusIntoThePlayingGame) {
    World world(5);
    auto store = std::make_unique<MemoryStore>();
    MemoryStore& save = *store;
    world.setStore(std::move(store));
    registerContent(world);
    world.setInputSource(std::make_shared<Autoplay>(5, gameCityLayout()));
    ASSERT_TRUE(world.loadSceneNow(kStartupScene));
    RunReport report(world);

    std::vector<std::string> scenes{world.sceneName()};
    int frozenFrames = 0;
    for (int frame = 0; frame < 40 * 60; ++frame) {
        world.frame(1.0f / 60.0f);
        report.sample();
        if (world.sceneName() != scenes.back()) scenes.push_back(world.sceneName());
        frozenFrames += world.timeScale() == 0.0f;
    }
    // One pause of about a second, 20 s into the game.
    EXPECT_GT(frozenFrames, 45);
    EXPECT_LT(frozenFrames, 75);
    const std::vector<std::string> expected{SceneNames::Startup, SceneNames::PolicyInfo, SceneNames::Intro,
                                            SceneNames::MainMenu, SceneNames::Game};
    EXPECT_EQ(scenes, expected);
    EXPECT_EQ(save.getInt("seenPolicyMessage", 0), 1);
    EXPECT_EQ(save.getInt("gameStarted", 0), 1);
    for (const char* key : {"Player_Skin_1_Owned", "Super_Power_1_Owned", "Playable_1_Owned"})
        EXPECT_EQ(save.getInt(key, 0), 1) << key;
    EXPECT_EQ(save.getInt("Tutorial_Enabled", 1), 0);
    EXPECT_EQ(world.find(FlowObjects::TutorialCanvas), nullptr);
    EXPECT_TRUE(world.presentation().openedLinks().empty());
    EXPECT_EQ(world.timeScale(), 1.0f);
    EXPECT_GT(report.distance(), 40.0);
}
