/*
 * Plays the climbing tour for 90 simulated seconds under two seeds and checks that each kind of
 * climbing move turned up at least once. Every pass of the loop steps one frame, then compares the
 * hero's controller with flags kept from the frame before, so a state lasting many frames counts
 * once. The course positions come from the same city layout the tour is built with, which ties the
 * position checks to the walls being climbed. The expectations are read after the loop, so the
 * order of the moves is not tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "AutoplayGame.h"
#include "app/Autoplay.h"
#include "app/ClimbTour.h"
#include "content/ClimbingCourse.h"
#include "content/GameScene.h"
#include "content/Scenes.h"
#include "platform/core/World.h"
#include "platform/store/MemoryStore.h"
#include "player_controller/PlayerController.h"

using namespace ch;

// From the start the tour walks to the climbing course: it climbs the column and round its corner,
// climbs the block's face and pulls up onto its top, and walks off the far edge, turning round to grab
// back on below it.
TEST(AutoplayClimbTour, RoundsACornerPullsUpAndGrabsBackOnOffTheFarEdge) {
    for (uint64_t seed : {1u, 7u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        World world(seed);
        ASSERT_TRUE(startAutoplayTour(world, seed, std::make_unique<ClimbTour>(seed, gameCityLayout())));
        hideCriminals(world);
        const ClimbingCourse course = climbingCourse(gameCityLayout());

        bool wasClimbing = false, wasPulling = false, wasTurning = false;
        float grabYaw = 0.0f, mostTurned = 0.0f;
        int columnGrabs = 0, pullUps = 0, turnBacks = 0, grabsBelowFarEdge = 0, innerCornerTurns = 0;
        bool wasInnerCorner = false;
        bool onTop = false;
        for (int frame = 0; frame < 90 * 60; ++frame) {
            SceneObject* hero = nullptr;
            ASSERT_NO_FATAL_FAILURE(playFrame(world, hero));
            const PlayerController& pc = *hero->getComponent<PlayerController>();
            const Vector3 p = hero->transform().position();
            const float yaw = hero->transform().eulerAngles().y;
            const bool nearColumn =
                std::fabs(p.x - course.column.x) < 2.0f && std::fabs(p.z - course.column.z) < 2.0f;
            if (pc.currentlyClimbingWall && !wasClimbing && nearColumn) {
                ++columnGrabs;
                // A later grab on the column sets a new baseline, while the largest turn found so
                // far is kept.
                grabYaw = yaw;
            }
            // DeltaAngle takes the short way round: from a grab at 350 degrees to a yaw of 80 it
            // gives 90, not 270.
            if (pc.currentlyClimbingWall && nearColumn)
                mostTurned = std::max(mostTurned, std::fabs(Mathf::DeltaAngle(grabYaw, yaw)));
            if (pc.pullingUp && !wasPulling) ++pullUps;
            if (!pc.currentlyClimbingWall && pc.grounded.currentlyGrounded && p.y > course.blockSize.y - 0.3f)
                onTop = true;
            if (pc.turnBack && !wasTurning) ++turnBacks;
            wasTurning = pc.turnBack;
            // Only depth and height place this grab, since x is left open; the height limit keeps
            // out a grab at or above the block's top.
            if (pc.currentlyClimbingWall && !wasClimbing && std::fabs(p.z - course.blockFar()) < 0.8f &&
                p.y < course.blockSize.y)
                ++grabsBelowFarEdge;
            const bool innerCorner = pc.currentlyClimbingWall && pc.rotationState == 4.0f;
            if (innerCorner && !wasInnerCorner) ++innerCornerTurns;
            wasInnerCorner = innerCorner;
            // Stored last because both grab checks above need the previous frame's value.
            wasClimbing = pc.currentlyClimbingWall;
            wasPulling = pc.pullingUp;
        }
        EXPECT_GE(columnGrabs, 1);
        EXPECT_GT(mostTurned, 75.0f);  // round the corner onto the next face
        EXPECT_GE(pullUps, 1);
        EXPECT_TRUE(onTop);
        EXPECT_GE(turnBacks, 1);
        EXPECT_GE(grabsBelowFarEdge, 1);
        EXPECT_GE(innerCornerTurns, 1);  // into the L's inner corner
    }
}
