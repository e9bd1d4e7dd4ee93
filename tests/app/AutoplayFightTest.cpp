#include <gtest/gtest.h>

#include <memory>

#include "AutoplayGame.h"
#include "app/Autoplay.h"
#include "app/GameTours.h"
#include "content/GameScene.h"
#include "content/Scenes.h"
#include "contract/CombatNames.h"
#include "hero/EnemyDetection.h"
#include "hero/FightMechanics.h"
#include "hero/PlayerAttack.h"
#include "hero/PlayerStatus.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/store/MemoryStore.h"

using namespace ch;

// The demo run walks up to the criminal near the start and fights it: its punches and kicks land on it
// with their effects, the sword swings and costs stamina, and the hero faces the criminal it fights.
TEST(AutoplayFight, FightsTheCriminalNearTheStart) {
    World world(1);
    ASSERT_TRUE(startAutoplayGame(world, 1, wallTourOnly(1, gameCityLayout())));

    int strikesLanded = 0;
    bool swordSwung = false, faced = false, wasHit = false;
    float lowestStamina = 100.0f;
    for (int frame = 0; frame < 15 * 60; ++frame) {
        SceneObject* hero = nullptr;
        ASSERT_NO_FATAL_FAILURE(playFrame(world, hero));
        const auto* fight = hero->getComponent<FightMechanics>();
        const auto* attack = fight->Player_Apply_Damage->getComponent<PlayerAttack>();
        const bool hit = attack->touchingEnemy && attack->fxPlaying && attack->meleeAttacking;
        if (hit && !wasHit) ++strikesLanded;
        wasHit = hit;
        if (hero->getComponent<Animator>()->getCurrentAnimatorStateInfo(0).isName(CombatNames::SwordFight))
            swordSwung = true;
        const auto* facing = hero->getComponentInChildren<EnemyDetection>();
        if (facing->playerFighting && facing->enemyFound) faced = true;
        lowestStamina = std::min(lowestStamina, hero->getComponent<PlayerStatus>()->stamina);
    }
    EXPECT_GE(strikesLanded, 3);
    EXPECT_TRUE(swordSwung);
    EXPECT_TRUE(faced);
    EXPECT_LE(lowestStamina, 90.0f);
}
