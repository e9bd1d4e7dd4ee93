#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "AutoplayGame.h"
#include "app/Autoplay.h"
#include "app/ClimbTour.h"
#include "content/GameScene.h"
#include "content/Scenes.h"
#include "platform/core/World.h"
#include "platform/store/MemoryStore.h"
#include "player_controller/PlayerController.h"

using namespace ch;

// Caught by a building face on the walk to the course, grabbed from the street with the stick held
// down: the tour gets the hero off the wall at its foot instead of holding him there for good.
TEST(AutoplayClimbTour, LetsGoOfAFaceCaughtAtItsFootOnTheWalk) {
    World world(1);
    ASSERT_TRUE(startAutoplayTour(world, 1, std::make_unique<ClimbTour>(1, gameCityLayout())));
    hideCriminals(world);
    SceneObject* hero = world.find("PlayerController");
    ASSERT_NE(hero, nullptr);
    // The spot of the seed-1 game run where the walk ran into a face.
    hero->transform().setPosition({205.1f, 0.1f, 232.5f});

    int footFrames = 0, mostFootFrames = 0, grabs = 0;
    bool wasClimbing = false;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        world.frame(1.0f / 60.0f);
        const PlayerController& pc = *hero->getComponent<PlayerController>();
        if (pc.currentlyClimbingWall && !wasClimbing) ++grabs;
        wasClimbing = pc.currentlyClimbingWall;
        footFrames = pc.currentlyClimbingWall && pc.grounded.currentlyGrounded ? footFrames + 1 : 0;
        mostFootFrames = std::max(mostFootFrames, footFrames);
    }
    EXPECT_GE(grabs, 1);  // the walk did run into the face
    EXPECT_LT(mostFootFrames, 3 * 60);
}
