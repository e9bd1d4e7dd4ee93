/*
 * Follows one fall from the tower's roof to the moment the hero is back on his feet. The loop
 * reads the live components after each frame and keeps peaks and flags, since height, fall time
 * and animation state are all transient. It ends early once the squashed state clears, and the
 * expectations then judge what was gathered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "AutoplayGame.h"
#include "app/Autoplay.h"
#include "app/FallTour.h"
#include "content/FallGrounds.h"
#include "content/GameScene.h"
#include "content/Scenes.h"
#include "contract/AnimationNames.h"
#include "hero/GetUpMechanic.h"
#include "hero/PlayerStatus.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/store/MemoryStore.h"

using namespace ch;

// The autoplay rides the lift up the tower, walks off its roof and falls a little over 4 s: squashed
// once on landing (the lightest class, 40 health), it lies, gets up and lives.
TEST(AutoplayFallTour, RidesUpWalksOffTheRoofAndIsSquashedOnce) {
    World world(4);
    ASSERT_TRUE(startAutoplayTour(world, 4, std::make_unique<FallTour>(gameCityLayout())));
    // The roof height is taken from the layout, so the test follows the tower if its size changes.
    const float roof = fallGrounds(gameCityLayout()).towerHeight;
    hideCriminals(world);

    SceneObject* hero = world.find("PlayerController");
    ASSERT_NE(hero, nullptr);
    const GetUpMechanic& getUp = *hero->getComponent<GetUpMechanic>();
    const PlayerStatus& status = *hero->getComponent<PlayerStatus>();
    const Animator& animator = *hero->getComponent<Animator>();
    int squashes = 0;
    bool wasSquashed = false, gotUp = false, lay = false, gettingUp = false;
    float highest = 0.0f, longestFall = 0.0f, healthBefore = 0.0f;
    for (int frame = 0; frame < 150 * 60 && !gotUp; ++frame) {
        world.frame(1.0f / 60.0f);
        ASSERT_TRUE(hero->transform().position().isFinite());
        highest = std::max(highest, hero->transform().position().y);
        // The longest value is kept because the running fall time is of no use once it has been
        // reset.
        longestFall = std::max(longestFall, getUp.fallTime);
        if (getUp.squashed && !wasSquashed) {
            ++squashes;
            EXPECT_EQ(getUp.heightIntensity, 1);
        }
        if (!getUp.squashed) healthBefore = status.health;
        if (getUp.squashed) {
            // The state name is sampled only while squashed, so the same clips played at another
            // time would not count.
            const std::string state = animator.getCurrentAnimatorStateInfo(0).name;
            lay |= state == AnimStates::Squashed;
            gettingUp |= state == AnimStates::SquashedGetUp;
        }
        // Must come before the flag is overwritten below, or the change from squashed to not
        // squashed would never be seen.
        if (wasSquashed && !getUp.squashed) gotUp = true;
        wasSquashed = getUp.squashed;
    }
    EXPECT_GT(highest, roof - 0.5f) << "up on the roof";
    EXPECT_GT(longestFall, 4.0f);
    EXPECT_LT(longestFall, 4.5f);
    EXPECT_EQ(squashes, 1);
    EXPECT_TRUE(lay);
    EXPECT_TRUE(gettingUp);
    EXPECT_TRUE(gotUp);
    EXPECT_FALSE(status.dead);
    EXPECT_FLOAT_EQ(status.health, healthBefore);
    EXPECT_LE(status.health, 60.0f);
}
