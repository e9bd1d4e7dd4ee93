/*
 * Follows the hero from the moving platform to the far side of the low tunnel, for at most 40
 * simulated seconds. Riding is recognised by the hero's transform having a parent, and the quality
 * of the ride by comparing his step with the platform's in the same frame. The tunnel part sorts
 * the frames between its mouths into crouched and standing ones. The loop stops once he is through
 * and upright, so the last expectations describe that final frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "AutoplayGame.h"
#include "app/Autoplay.h"
#include "app/RideTour.h"
#include "content/GameScene.h"
#include "content/RideGrounds.h"
#include "content/Scenes.h"
#include "contract/InputNames.h"
#include "contract/Tags.h"
#include "platform/core/World.h"
#include "platform/physics/CharacterBody.h"
#include "platform/store/MemoryStore.h"
#include "player_controller/PlayerController.h"

using namespace ch;

// Behind the start the autoplay boards the moving platform and rides it standing, hung under it and
// moving with it; it steps off with no parent left and crouches through the low tunnel, standing up
// past its far mouth.
TEST(AutoplayRideTour, RidesThePlatformAndCrouchesThroughTheTunnel) {
    World world(3);
    ASSERT_TRUE(startAutoplayTour(world, 3, std::make_unique<RideTour>(gameCityLayout())));
    hideCriminals(world);
    const RideGrounds g = rideGrounds(gameCityLayout());
    SceneObject* platform = world.findAllWithTag(Tags::Platform).at(0);
    // The tunnel runs towards smaller z: a near mouth at z 10 with a length of 6 puts the far
    // mouth at 4.
    const float tunnelNear = g.street.z + g.tunnelAlong, tunnelFar = tunnelNear - g.tunnelLength;
    SceneObject* hero = world.find("PlayerController");
    ASSERT_NE(hero, nullptr);
    const PlayerController& pc = *hero->getComponent<PlayerController>();
    const CharacterBody& body = *hero->getComponent<CharacterBody>();
    // Read before the first frame, while the hero has not crouched yet, as the measure for the
    // crouched height.
    const float standingHeight = body.height();

    int ridingFrames = 0, standingFrames = 0, standingRideFrames = 0, crouchedInTunnel = 0,
        standingInTunnel = 0;
    float worstSlip = 0.0f, crouchedHeight = 0.0f;
    bool rode = false, parentAfterRide = false;
    Vector3 lastHero = hero->transform().position(), lastPlatform = platform->transform().position();
    for (int frame = 0; frame < 40 * 60; ++frame) {
        world.frame(1.0f / 60.0f);
        const Vector3 p = hero->transform().position();
        const Vector3 q = platform->transform().position();
        ASSERT_TRUE(p.isFinite());
        const bool stickCentred = world.input().getAxis(InputAxes::Vertical) == 0.0f &&
                                  world.input().getAxis(InputAxes::Horizontal) == 0.0f;
        // Counts consecutive frames without stick input, and any push on either axis starts it
        // again from zero.
        standingFrames = stickCentred ? standingFrames + 1 : 0;
        if (hero->transform().parent()) {
            ++ridingFrames;
            // Standing on it, once the walk on has died away, the hero moves exactly as the platform does.
            if (standingFrames > 20) {
                ++standingRideFrames;
                // Compares movements rather than positions, so where he stands on the platform
                // does not matter: if both move 0.05 in a frame the slip is 0.
                worstSlip = std::max(worstSlip, ((p - lastHero) - (q - lastPlatform)).magnitude());
            }
            // Once a ride has ended, a parent in any later frame marks the step-off as incomplete.
            if (rode) parentAfterRide = true;
        } else if (ridingFrames > 0) {
            rode = true;
        }
        // Half a metre is left out at both mouths, so crouching down and standing up there are not
        // judged.
        if (p.z < tunnelNear - 0.5f && p.z > tunnelFar + 0.5f &&
            std::fabs(p.x - g.street.x) < g.tunnelHalfWidth) {
            if (pc.crouching) {
                ++crouchedInTunnel;
                crouchedHeight = body.height();
            } else {
                ++standingInTunnel;
            }
        }
        // Updated on every frame, riding or not, so the first slip measured covers exactly one
        // frame.
        lastHero = p;
        lastPlatform = q;
        if (p.z < tunnelFar - 1.0f && !pc.crouching) break;  // through, and standing again
    }
    EXPECT_GT(standingRideFrames, 60);
    EXPECT_LT(worstSlip, 0.01f);
    EXPECT_TRUE(rode);
    EXPECT_FALSE(parentAfterRide);
    EXPECT_GT(crouchedInTunnel, 60);
    EXPECT_EQ(standingInTunnel, 0);
    EXPECT_NEAR(crouchedHeight, standingHeight * 0.7f, 1e-3f);
    EXPECT_LT(hero->transform().position().z, tunnelFar - 1.0f);
    EXPECT_FALSE(pc.crouching);
}
