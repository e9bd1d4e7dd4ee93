#include <gtest/gtest.h>

#include <memory>

#include "AutoplayGame.h"
#include "app/Autoplay.h"
#include "app/GameTours.h"
#include "content/GameScene.h"
#include "content/Scenes.h"
#include "contract/CameraNames.h"
#include "contract/ObjectNames.h"
#include "contract/TemplateNames.h"
#include "hero/CameraController.h"
#include "platform/core/World.h"
#include "platform/store/MemoryStore.h"
#include "player_controller/PlayerController.h"

using namespace ch;

// The demo run starts with the camera locked onto the criminal by the street, its pointer over it,
// then two seconds in first person with the crosshair shown, and the camera comes back out.
TEST(AutoplayCamera, LocksOnAndLooksAroundInFirstPersonAtTheStart) {
    World world(1);
    ASSERT_TRUE(startAutoplayGame(world, 1, wallTourOnly(1, gameCityLayout())));

    int lockedFrames = 0, pointerFrames = 0, firstPersonFrames = 0, crosshairFrames = 0, bodyFrames = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        world.frame(1.0f / 60.0f);
        SceneObject* cam = world.find(ObjectNames::HeroCamera);
        ASSERT_NE(cam, nullptr);
        const auto* camera = cam->getComponent<CameraController>();
        const auto* controller = world.find(ObjectNames::Hero)->getComponent<PlayerController>();
        if (camera->lockedOnToTarget && camera->closestTarget.get() == world.find(CameraNames::LockOnDummy))
            ++lockedFrames;
        if (world.find(TemplateNames::LockOnPointer)) ++pointerFrames;
        if (camera->inFirstPersonMode) ++firstPersonFrames;
        if (controller->inFirstPersonMode) ++bodyFrames;
        if (world.find(CameraNames::FirstPersonCrosshair)) ++crosshairFrames;
        ASSERT_TRUE(cam->transform().position().isFinite());
    }
    EXPECT_GT(lockedFrames, 30);
    EXPECT_GT(pointerFrames, 30);
    // First person from the first tap at 2 s to the second at 4 s.
    EXPECT_NEAR(firstPersonFrames, 120, 3);
    EXPECT_NEAR(bodyFrames, 120, 3);
    EXPECT_NEAR(crosshairFrames, 120, 3);
    SceneObject* cam = world.find(ObjectNames::HeroCamera);
    EXPECT_FALSE(cam->getComponent<CameraController>()->inFirstPersonMode);
}
