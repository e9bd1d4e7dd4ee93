/*
 * Counts wall hangs, wall jumps and climbs over 40 simulated seconds by watching the controller's
 * flags switch on from one frame to the next. The totals are checked at the end as minimums, so
 * extra moves do no harm.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "AutoplayGame.h"
#include "app/Autoplay.h"
#include "app/GameTours.h"
#include "content/GameScene.h"
#include "content/Scenes.h"
#include "platform/core/World.h"
#include "platform/store/MemoryStore.h"
#include "player_controller/PlayerController.h"

using namespace ch;

// Clear of criminals, the demo run starts in the climbing grounds: it catches the alley's walls in turn,
// wall-jumping from one to the other, then climbs a building's face and jumps off it.
TEST(AutoplayWallTour, WallJumpsThroughTheAlleyAndClimbsABuilding) {
    World world(1);
    ASSERT_TRUE(startAutoplayGame(world, 1, wallTourOnly(1, gameCityLayout())));
    hideCriminals(world);

    int hangs = 0, wallJumps = 0, climbs = 0;
    bool wasOnWall = false, wasFlying = false, wasClimbing = false;
    float climbStart = 0.0f, highest = 0.0f;
    Vector3 hangNormal;
    bool bothSides = false;
    for (int frame = 0; frame < 40 * 60; ++frame) {
        SceneObject* hero = nullptr;
        ASSERT_NO_FATAL_FAILURE(playFrame(world, hero));
        const PlayerController& pc = *hero->getComponent<PlayerController>();
        const Vector3 p = hero->transform().position();
        if (pc.currentlyOnWall && !wasOnWall) {
            ++hangs;
            // Normals of facing walls point at each other, giving a dot product near -1; for unit
            // normals -0.9 allows about 26 degrees of deviation. The first hang has no earlier
            // normal to compare with and is skipped.
            if (hangs > 1 && Vector3::Dot(pc.wallNormal, hangNormal) < -0.9f) bothSides = true;
            hangNormal = pc.wallNormal;
        }
        if (pc.inMidAirFromWallJump && !wasFlying) ++wallJumps;
        if (pc.currentlyClimbingWall && !wasClimbing) {
            ++climbs;
            climbStart = p.y;
        }
        // The start height is reset at each new climb, so this is the best gain within a single
        // climb and not a sum over several.
        if (pc.currentlyClimbingWall) highest = std::max(highest, p.y - climbStart);
        wasOnWall = pc.currentlyOnWall;
        wasFlying = pc.inMidAirFromWallJump;
        wasClimbing = pc.currentlyClimbingWall;
    }
    EXPECT_GE(hangs, 2);
    EXPECT_TRUE(bothSides);
    EXPECT_GE(wallJumps, 2);
    EXPECT_GE(climbs, 1);
    EXPECT_GT(highest, 3.0f);
}
