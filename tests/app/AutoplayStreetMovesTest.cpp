#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "AutoplayGame.h"
#include "app/Autoplay.h"
#include "app/StreetMovesTour.h"
#include "content/GameScene.h"
#include "content/Scenes.h"
#include "contract/AnimationNames.h"
#include "contract/Tags.h"
#include "hero/PropSwingMechanics.h"
#include "hero/WebDragMechanic.h"
#include "hero/WebMechanics.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/store/MemoryStore.h"
#include "player_controller/PlayerController.h"
#include "world/EnemyAI.h"

using namespace ch;

namespace {

/// The ragdoll's root bone of a criminal lying as a ragdoll, or none.
const SceneObject* rootBone(const SceneObject* criminal) {
    const EnemyAI* enemy = criminal ? criminal->getComponent<EnemyAI>() : nullptr;
    const SceneObject* ragdoll = enemy ? enemy->enemyRagdollClone.get() : nullptr;
    if (!ragdoll || ragdoll->transform().children().empty()) return nullptr;
    return &ragdoll->transform().children().front()->object();
}

}  // namespace

// The street moves: a criminal dragged in on the ground, an air fight with it, a swing around a street
// pole and a run along the wall of the block beside it.
TEST(AutoplayStreetMoves, DragsAirFightsSwingsAroundAPoleAndRunsAlongAWall) {
    for (const uint64_t seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        World world(seed);
        ASSERT_TRUE(
            startAutoplayTour(world, seed, std::make_unique<StreetMovesTour>(seed, gameCityLayout())));

        float dragStart = -1.0f, dragClosest = 1e9f;
        bool webDragged = false, airFought = false, released = false, wallRun = false;
        for (int frame = 0; frame < 30 * 60; ++frame) {
            SceneObject* hero = nullptr;
            ASSERT_NO_FATAL_FAILURE(playFrame(world, hero));
            const auto& drag = *hero->getComponent<WebDragMechanic>();
            const auto& swing = *hero->getComponent<PropSwingMechanics>();
            const auto& pc = *hero->getComponent<PlayerController>();
            // The ground drag: the criminal's root bone flies to the drag spot.
            if (const SceneObject* bone = drag.dragged ? rootBone(drag.enemyDetected.get()) : nullptr) {
                const float d =
                    Vector3::Distance(bone->transform().position(), drag.dragSpot->transform().position());
                if (dragStart < 0.0f) dragStart = d;
                dragClosest = std::min(dragClosest, d);
            }
            webDragged |= hero->getComponent<WebMechanics>()->webDragged;
            // The air fight holds the hero at a criminal's air spot.
            if (const Transform* parent = hero->transform().parent())
                for (SceneObject* c : world.findAllWithTag(Tags::Criminal))
                    if (const EnemyAI* e = c->getComponent<EnemyAI>();
                        e && e->playerAirSpot.get() == &parent->object())
                        airFought = true;
            released |= swing.Setting_Let_Go_Force > 0.0f && pc.enabled();
            const auto state = hero->getComponent<Animator>()->getCurrentAnimatorStateInfo(0);
            // The run along the wall after the throw: no falling.
            if ((state.isName(AnimStates::SideRunLeft) || state.isName(AnimStates::SideRunRight)) &&
                !swing.Prop_Swinging && pc.enabled() && pc.jumping.maxFallingSpeed == 0.0f)
                wallRun = true;
        }
        EXPECT_GT(dragStart, 0.0f) << "a criminal was dragged";
        EXPECT_LT(dragClosest, dragStart - 1.0f) << "its root bone came to the drag spot";
        EXPECT_TRUE(webDragged);
        EXPECT_TRUE(airFought);
        EXPECT_TRUE(released) << "thrown off the pole";
        EXPECT_TRUE(wallRun);
    }
}
