#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "content/HeroRig.h"
#include "content/Layers.h"
#include "content/TemplateLibrary.h"
#include "content/world/CriminalTemplates.h"
#include "contract/EnemyNames.h"
#include "contract/TemplateNames.h"
#include "game_state/GameManager.h"
#include "hero/DefendMechanic.h"
#include "hero/GroundDetection.h"
#include "hero/PlayerAttack.h"
#include "hero/PlayerStatus.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/store/KeyValueStore.h"
#include "support/TestWorld.h"
#include "world/EnemyAI.h"
#include "world/PlayerDetection.h"

using namespace ch;

namespace {

/// A street with the game's hero at the origin facing +z (optionally with his fight range) and the
/// game's save object; criminals are spawned from the template library.
struct EnemyStreet {
    test::TestWorld t;
    SceneObject* hero = nullptr;

    explicit EnemyStreet(bool fightRange = false) {
        Layers::registerNames(t->physics());
        t.build([&](World& w) {
            SceneObject& street = w.createObject("Ground");
            street.transform().setPosition({0.0f, -0.5f, 0.0f});
            street.addComponentWith<BoxCollider>([](BoxCollider& b) { b.setSize({200.0f, 1.0f, 200.0f}); });
            w.createObject("GameState").addComponent<GameManager>();
            hero = buildHeroRig(w, {0.0f, 0.05f, 0.0f}).root;
            if (fightRange) addEnemyFightRange(w, *hero);
        });
        t.step(60);
    }
    EnemyAI& spawn(Vector3 at, bool boss = false) {
        SceneObject* tpl = templateFor(t.world(), boss ? TemplateNames::Boss : TemplateNames::Criminal);
        const Vector3 h = hero->transform().position();
        SceneObject& o =
            t->spawn(*tpl, {h.x + at.x, at.y, h.z + at.z}, Quaternion::Euler(0.0f, 180.0f, 0.0f));
        return *o.getComponent<EnemyAI>();
    }
    PlayerStatus& status() const { return *hero->getComponent<PlayerStatus>(); }
    static bool anim(const EnemyAI& e, const char* p) {
        return e.object().getComponent<Animator>()->getBool(p);
    }
};

}  // namespace

// At 10 m or more the criminal runs at the hero; closer it starts circling him.
TEST(EnemyMovement, ChasesFromTenMetresAndCirclesCloser) {
    for (auto [distance, chases] : {std::pair{10.0f, true}, {11.0f, true}, {9.99f, false}, {5.0f, false}}) {
        EnemyStreet s;
        EnemyAI& e = s.spawn({0.0f, 0.05f, distance});
        s.t.step(2);
        EXPECT_TRUE(e.fightingPlayer) << distance;
        EXPECT_EQ(e.setDirection, !chases) << distance;
        if (chases) {
            EXPECT_FLOAT_EQ(e.zMove, 1.0f) << distance;
            EXPECT_TRUE(EnemyStreet::anim(e, EnemyNames::Run)) << distance;
        }
    }
}

// Every drawn manoeuvre has its move and a whole-second duration from its row; a strafe right moves
// the criminal to its right at 0.75 m/s with "strafeRight" on, then it stands for 2 or 3 s.
TEST(EnemyMovement, ManoeuvresKeepToTheirTable) {
    EnemyStreet s;
    EnemyAI& e = s.spawn({0.0f, 0.05f, 6.0f});
    s.t.step(2);
    int draws = 0;
    float last = 0.0f;
    for (int f = 0; f < 60 * 40; ++f) {
        s.t.step(1);
        // Keep it at the same range: the advance would walk it into the hero.
        e.transform().setPosition({0.0f, e.transform().position().y, 6.0f});
        if (e.runTowardsPlayerTime > last + 0.5f) {
            ++draws;
            const float d = e.runTowardsPlayerTime + s.t->deltaTime();
            const float whole = std::round(d);
            EXPECT_NEAR(d, whole, 0.02f);
            switch (e.whichDirection) {
                case 1:
                case 2:
                    EXPECT_TRUE(whole == 2.0f || whole == 3.0f) << whole;
                    break;
                case 3:
                    EXPECT_TRUE(whole == 1.0f || whole == 2.0f) << whole;
                    break;
                default:
                    EXPECT_TRUE(whole >= 4.0f && whole <= 7.0f) << whole;
                    break;
            }
        }
        last = e.runTowardsPlayerTime;
    }
    EXPECT_GE(draws, 4);

    // A strafe to the right, drawn by hand.
    e.whichDirection = 1;
    e.runTowardsPlayerTime = 2.0f;
    e.setDirection = true;
    e.setMoveDirection = false;
    e.idleDirTime = 0.0f;
    s.t.step(3);
    const Vector3 from = e.transform().position();
    const Vector3 right = e.transform().right();
    s.t.step(60);
    EXPECT_FLOAT_EQ(e.xMove, EnemyAI::kStrafe);
    EXPECT_TRUE(EnemyStreet::anim(e, EnemyNames::StrafeRight));
    EXPECT_NEAR(Vector3::Dot(e.transform().position() - from, right), 0.75f, 0.1f);
    s.t.step(60);
    EXPECT_TRUE(e.idleDirTime == 0.0f || (e.idleDirTime > 1.5f && e.idleDirTime <= 3.0f));
    EXPECT_FLOAT_EQ(e.xMove, 0.0f);
}

// The attack cycle: 0.4 s of wind-up, then a 1 s strike whose event costs the hero 15 inside the hit
// sensor, nothing outside it or while he dodges; a boss's later cycles have no wind-up.
TEST(EnemyAttack, WindUpStrikeAndDamage) {
    struct Case {
        bool detected, dodging;
        float damage;
    };
    for (const Case c : {Case{true, false, 15.0f}, Case{false, false, 0.0f}, Case{true, true, 0.0f}}) {
        EnemyStreet s(true);
        EnemyAI& e = s.spawn({0.0f, 0.05f, 1.2f});
        e.playerDetectorScript->playerDetected = c.detected;
        // Left on, the sensor would see the hero's body standing in it.
        e.playerDetectorScript->setEnabled(c.detected);
        // The dash held on by hand: the dodge itself would end it.
        auto* defend = s.hero->getComponent<DefendMechanic>();
        ASSERT_NE(defend, nullptr);
        defend->setEnabled(false);
        defend->defending = c.dodging;
        int frames = 0;
        while (!e.attacking && frames < 60)
            s.t.step(1), ++frames;
        ASSERT_TRUE(e.attacking);
        s.t.step(18);  // 0.3 s
        EXPECT_FALSE(e.playingAttackAnim);
        s.t.step(9);  // 0.45 s
        EXPECT_TRUE(e.playingAttackAnim);
        s.t.step(40);
        EXPECT_FLOAT_EQ(s.status().health, 100.0f - c.damage) << c.detected << c.dodging;
        s.t.step(30);
        EXPECT_FALSE(e.playingAttackAnim);
        EXPECT_TRUE(e.setAttackWaitTime);
    }
    EnemyStreet s(true);
    EnemyAI& boss = s.spawn({0.0f, 0.05f, 1.4f}, true);
    boss.DamagePlayer();
    EXPECT_FLOAT_EQ(boss.attackWaitTime, 0.0f);
}

/// A strike of the hitbox held on the enemy for `steps` contacts, then one contact with its effect over.
void strike(EnemyAI& enemy, PlayerAttack& hitbox, bool melee, int steps) {
    Collider& box = *hitbox.object().getComponent<Collider>();
    for (int i = 0; i < steps; ++i) {
        hitbox.touchingEnemy = hitbox.fxPlaying = true;
        hitbox.meleeAttacking = melee;
        hitbox.swordFighting = !melee;
        enemy.onTriggerStay(box);
    }
    hitbox.fxPlaying = false;
    enemy.onTriggerStay(box);
}

// A strike held in contact over five physics steps damages once; a boss takes damage only inside the
// window its first hit opens (4 or 5 s for melee, 3 s for the sword).
TEST(EnemyHits, OneHitPerStrikeAndBossWindows) {
    EnemyStreet s;
    EnemyAI& e = s.spawn({0.0f, 0.05f, 0.8f});
    s.t.step(2);
    auto* hitbox = s.hero->getComponentInChildren<PlayerAttack>(true);
    ASSERT_NE(hitbox, nullptr);
    const float before = e.health;
    strike(e, *hitbox, true, 5);
    EXPECT_FLOAT_EQ(e.health, before - hitbox->meleeDamage);
    strike(e, *hitbox, true, 1);
    EXPECT_FLOAT_EQ(e.health, before - 2.0f * hitbox->meleeDamage);

    for (bool melee : {true, false}) {
        EnemyStreet b;
        EnemyAI& boss = b.spawn({0.0f, 0.05f, 0.8f}, true);
        b.t.step(2);
        auto* box = b.hero->getComponentInChildren<PlayerAttack>(true);
        strike(boss, *box, melee, 1);
        EXPECT_FLOAT_EQ(boss.health, 1000.0f - box->meleeDamage);
        if (melee)
            EXPECT_TRUE(boss.takingHits == 4.0f || boss.takingHits == 5.0f) << boss.takingHits;
        else
            EXPECT_FLOAT_EQ(boss.takingHits, 3.0f);
        const float window = boss.takingHits;
        b.t.step(static_cast<int>(window * 60.0f) + 5);
        const float after = boss.health;
        strike(boss, *box, melee, 1);
        EXPECT_FLOAT_EQ(boss.health, after) << "no damage outside the window";
    }
}

// Webbed criminals lose 4 health per second for 6 s; a boss is immune and the web shot is removed.
TEST(EnemyWeb, WebbedCriminalsDrainAndBossesAreImmune) {
    EnemyStreet s;
    EnemyAI& e = s.spawn({0.0f, 0.05f, 5.0f});
    EnemyAI& boss = s.spawn({4.0f, 0.05f, 5.0f}, true);
    s.t.step(2);
    e.webbed = true;
    s.t.step(60);
    EXPECT_NEAR(e.health, 96.0f, 0.2f);
    EXPECT_FALSE(e.fightingPlayer);
    s.t.step(5 * 60 + 5);
    EXPECT_FALSE(e.webbed);
    EXPECT_NEAR(e.health, 76.0f, 0.5f);
    s.t.step(2);
    EXPECT_TRUE(e.fightingPlayer);

    SceneObject* shot = nullptr;
    s.t.build([&](World& w) {
        shot = &w.spawn(*templateFor(w, TemplateNames::WebProjectile),
                        boss.transform().position() + Vector3{0, 1, 0}, Quaternion::identity());
    });
    Ref<SceneObject> shotRef = shot;
    s.t.physicsSteps(3);
    EXPECT_FALSE(boss.webbed);
    EXPECT_FALSE(shotRef);
}

// The ragdoll lasts 3 s and the get-up puts the criminal at the root bone; death pays 15 coins once,
// stores them, throws the body and removes it about 3 s later.
TEST(EnemyRagdoll, GetUpAtTheRootBoneAndDeathPaysOnce) {
    EnemyStreet s;
    EnemyAI& e = s.spawn({0.0f, 0.05f, 6.0f});
    s.t.step(5);
    e.isRagdoll = true;
    s.t.step(2);
    ASSERT_TRUE(e.enemyRagdollClone);
    Transform* root = e.ragdollRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->object().getComponent<RigidBody>(), nullptr);
    root->object().getComponent<RigidBody>()->addForce({0.0f, 0.0f, 4000.0f});
    s.t.step(2 * 60);
    EXPECT_TRUE(e.isRagdoll);
    const Vector3 lying = e.ragdollRoot()->position();
    s.t.step(60 + 5);
    EXPECT_FALSE(e.isRagdoll);
    EXPECT_FALSE(e.enemyRagdollClone);
    EXPECT_NEAR(e.transform().position().x, lying.x, 0.6f);
    EXPECT_NEAR(e.transform().position().z, lying.z, 0.6f);

    e.health = 0.0f;
    Ref<SceneObject> body = &e.object();
    auto* game =
        s.t->find("GameManager_Save") ? s.t->find("GameManager_Save")->getComponent<GameManager>() : nullptr;
    ASSERT_NE(game, nullptr);
    const int coins = game->VelkorCoins;
    s.t.step(60);
    EXPECT_EQ(game->VelkorCoins, coins + 15);
    EXPECT_EQ(s.t->store().getInt("VelkorCoins"), coins + 15);
    ASSERT_TRUE(body);
    s.t.step(2 * 60 + 10);
    EXPECT_EQ(game->VelkorCoins, coins + 15);
    s.t.step(30);
    EXPECT_FALSE(body);
}
