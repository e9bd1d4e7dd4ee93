/*
 * Measures the straight line between the start and end of each rope swing and checks that it runs
 * mainly along one axis. The loop ends after three swings or 120 simulated seconds, and two are
 * enough to pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "AutoplayGame.h"
#include "app/Autoplay.h"
#include "app/GameTours.h"
#include "content/GameScene.h"
#include "content/Scenes.h"
#include "hero/WebMechanics.h"
#include "platform/core/World.h"
#include "platform/store/MemoryStore.h"

using namespace ch;

// The demo run swings along the city's streets: the stretches on the rope follow one street each.
TEST(AutoplaySwing, SwingsAlongAStreet) {
    World world(1);
    ASSERT_TRUE(startAutoplayGame(world, 1, wallTourOnly(1, gameCityLayout())));

    int swings = 0;
    bool wasSwinging = false;
    Vector3 start;
    for (int frame = 0; frame < 120 * 60 && swings < 3; ++frame) {
        SceneObject* hero = nullptr;
        ASSERT_NO_FATAL_FAILURE(playFrame(world, hero));
        const bool swinging = hero->getComponent<WebMechanics>()->Webbing;
        const Vector3 p = hero->transform().position();
        if (swinging && !wasSwinging) start = p;
        // The swing is judged on the first frame off the rope, so one still under way at the time
        // limit is not counted.
        if (!swinging && wasSwinging) {
            ++swings;
            const Vector3 travel = p - start;
            // Height is ignored and either axis may be the street's: a travel of 20 in x and 3 in
            // z passes, as 3 is below 0.3 * 20 = 6.
            const float along = std::max(std::abs(travel.x), std::abs(travel.z));
            const float across = std::min(std::abs(travel.x), std::abs(travel.z));
            EXPECT_GT(along, 8.0f) << "swing " << swings << " carries the hero on";
            EXPECT_LT(across, 0.3f * along) << "swing " << swings << " keeps to its street";
        }
        wasSwinging = swinging;
    }
    EXPECT_GE(swings, 2);
}
