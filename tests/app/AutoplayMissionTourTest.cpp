#include <gtest/gtest.h>

#include <memory>

#include "AutoplayGame.h"
#include "app/Autoplay.h"
#include "app/MissionTour.h"
#include "content/GameScene.h"
#include "content/Scenes.h"
#include "contract/MissionNames.h"
#include "contract/ObjectNames.h"
#include "game_state/GameManager.h"
#include "hero/PlayerStatus.h"
#include "platform/core/World.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/UIText.h"
#include "world/PlayerSideMissionCheck.h"

using namespace ch;

// Clear of the criminals near the start, the demo run walks to a live mission spot, fights its five
// criminals and wins the mission (its coins and an ad count), then walks to another spot and strays out
// of its bounds until the countdown fails it.
TEST(AutoplayMissionTour, WinsOneMissionAndFailsAnother) {
    World world(1);
    auto missionTour = std::make_unique<MissionTour>(gameCityLayout());
    const MissionTour* tour = missionTour.get();
    ASSERT_TRUE(startAutoplayTour(world, 1, std::move(missionTour)));
    hideCriminals(world);

    int missions = 0;
    bool wasInside = false;
    for (int frame = 0; frame < 240 * 60 && tour->failed() == 0; ++frame) {
        SceneObject* hero = nullptr;
        ASSERT_NO_FATAL_FAILURE(playFrame(world, hero));
        const bool inside = hero->getComponent<PlayerSideMissionCheck>()->insideSideMission;
        missions += inside && !wasInside;
        wasInside = inside;
        ASSERT_FALSE(hero->getComponent<PlayerStatus>()->dead);
    }
    EXPECT_EQ(tour->won(), 1);
    EXPECT_EQ(tour->failed(), 1);
    EXPECT_EQ(missions, 2);
    const GameManager* gm = world.find(ObjectNames::GameManager)->getComponent<GameManager>();
    EXPECT_EQ(gm->adCount, 1);
    EXPECT_EQ(world.find(MissionObjects::MissionMessageText)->getComponent<UIText>()->text,
              MissionTexts::Failed);
}
