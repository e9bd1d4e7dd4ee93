#include <gtest/gtest.h>

#include "EnemyStreet.h"
#include "game_state/BossHealthBarDisplay.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/present/Renderer.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UIText.h"

using namespace ch;
using namespace ch::test;

namespace {

using Strike = EnemyStreet::Strike;

float hipsVelocityY(const EnemyAI& e) {
    const Transform* root = e.ragdollRoot();
    const RigidBody* body = root ? root->object().getComponent<RigidBody>() : nullptr;
    return body ? body->velocity().y : 0.0f;
}

}  // namespace

// The hero's real strikes through the physics contact of his hitbox: a press of "Fire1" lands its
// punch once, though the hitbox stays on the criminal with its effect playing for several steps; the
// next strike hurts again (ordinary criminals have no damage windows).
TEST(EnemyHits, EachStrikeDamagesOnce) {
    EnemyStreet s;
    EnemyAI& e = s.spawn({0.0f, 0.05f, 1.2f});
    s.t.step(2);
    ASSERT_TRUE(s.hitbox().touchingEnemy);
    const float damage = s.hitbox().meleeDamage;

    s.t.input().tap("Fire1");
    int contactSteps = 0;
    for (int f = 0; f < 30; ++f) {
        s.t.step(1);
        if (s.hitbox().fxPlaying && s.hitbox().touchingEnemy) ++contactSteps;
    }
    EXPECT_GE(contactSteps, 3) << "the strike stays in contact over several frames";
    EXPECT_FLOAT_EQ(e.health, 100.0f - damage);

    s.placeAhead(e, 1.2f);
    s.strike(Strike::Melee);
    EXPECT_FLOAT_EQ(e.health, 100.0f - 2.0f * damage);
    s.placeAhead(e, 1.2f);
    s.strike(Strike::Sword);
    EXPECT_FLOAT_EQ(e.health, 100.0f - 3.0f * damage);
}

// The window a boss's first hit opens: 4 or 5 s for melee, exactly 3 s for the sword; a melee flag
// and a sword flag up together count as melee.
TEST(EnemyHits, BossWindowOfEachStrike) {
    for (const Strike kind : {Strike::Melee, Strike::Sword, Strike::Both}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EnemyStreet s;
        EnemyAI& boss = s.spawn({0.0f, 0.05f, 1.2f}, true);
        s.t.step(2);
        const float damage = s.hitbox().meleeDamage;
        s.strike(kind);
        EXPECT_FLOAT_EQ(boss.health, 1000.0f - damage);
        const float opened = boss.takingHits + 30.0f / 60.0f;  // the strike's frames
        if (kind == Strike::Sword)
            EXPECT_NEAR(opened, 3.0f, 0.02f);
        else
            EXPECT_TRUE(std::abs(opened - 4.0f) < 0.02f || std::abs(opened - 5.0f) < 0.02f) << opened;
    }
}

// A boss hit right after its spawn takes damage through the window that hit opens; once the window has
// closed it takes none until it has attacked again, and its second attack cycle has no wind-up.
TEST(EnemyHits, BossTakesDamageOnlyInsideItsWindows) {
    EnemyStreet s(true);
    EnemyAI& boss = s.spawn({0.0f, 0.05f, 1.2f}, true);
    s.t.step(2);
    const float damage = s.hitbox().meleeDamage;
    // The window runs out, the boss is put back in reach and its next cycle begins.
    const auto untilItAttacksAgain = [&] {
        for (int f = 0; f < 6 * 60 && boss.takingHits > 0.0f; ++f)
            s.t.step(1);
        s.placeAhead(boss, 1.2f);
        for (int f = 0; f < 60 && !boss.attacking; ++f)
            s.t.step(1);
    };
    s.strike(Strike::Melee);
    EXPECT_FLOAT_EQ(boss.health, 1000.0f - damage);
    EXPECT_FALSE(boss.attacking) << "the hit stopped its first cycle";
    s.t.step(30);
    s.placeAhead(boss, 1.2f);
    s.strike(Strike::Melee);
    EXPECT_FLOAT_EQ(boss.health, 1000.0f - 2.0f * damage) << "a second hit inside the window";

    untilItAttacksAgain();
    ASSERT_TRUE(boss.attacking);
    s.strike(Strike::Melee);  // in its wind-up
    EXPECT_FLOAT_EQ(boss.health, 1000.0f - 2.0f * damage) << "no damage outside a window";
    EXPECT_LE(boss.takingHits, 0.0f);

    s.t.step(80);  // the rest of the cycle: its strike, then the hold
    EXPECT_FALSE(boss.playingAttackAnim);
    EXPECT_FLOAT_EQ(boss.attackWaitTime, 0.0f);
    s.placeAhead(boss, 1.2f);
    s.strike(Strike::Melee);
    EXPECT_FLOAT_EQ(boss.health, 1000.0f - 3.0f * damage) << "its attack opened a new window";

    untilItAttacksAgain();
    ASSERT_TRUE(boss.attacking);
    s.t.step(2);
    EXPECT_TRUE(boss.playingAttackAnim) << "no wind-up";
}

// A knock-back carries on through a circle pause: the pause stops the circling, not the push.
TEST(EnemyHits, KnockBackThroughACirclePause) {
    EnemyStreet s;
    EnemyAI& e = s.spawn({0.0f, 0.05f, 1.2f});
    s.t.step(30);  // down on the street: the push works from the ground
    e.setDirection = true;
    e.runTowardsPlayerTime = 0.0f;
    e.idleDirTime = 3.0f;
    s.placeAhead(e, 1.2f);
    s.t.step(2);
    ASSERT_GT(e.idleDirTime, 2.5f);
    const auto range = [&] {
        Vector3 d = e.transform().position() - s.hero->transform().position();
        d.y = 0.0f;
        return d.magnitude();
    };
    const float before = range();
    s.strike(Strike::Melee);
    EXPECT_LT(e.health, 100.0f);
    EXPECT_GT(e.idleDirTime, 0.0f) << "still in the pause";
    // 0.2 s at 2 m/s.
    EXPECT_NEAR(range() - before, 0.4f, 0.12f);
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

    // With 3 health left the web kills in under a second, and the death pays like any other.
    GameManager& game = *s.t->find("GameManager_Save")->getComponent<GameManager>();
    const int coins = game.VelkorCoins;
    e.health = 3.0f;
    e.webbed = true;
    s.t.step(55);
    EXPECT_TRUE(e.dead);
    EXPECT_EQ(game.VelkorCoins, coins + 15);
}

// While the hero is up in the air attacking, enemies float with gravity 1; not attacking, or once he
// stands on the street, they fall with 7.
TEST(EnemyAirFight, GravityFollowsTheHerosFight) {
    struct Case {
        bool heroInAir;
        float attacking, gravity;
    };
    for (const Case c : {Case{true, 0.5f, 1.0f}, Case{true, 0.0f, 7.0f}, Case{false, 0.5f, 7.0f}}) {
        SCOPED_TRACE(testing::Message() << c.heroInAir << " " << c.attacking);
        EnemyStreet s(EnemyStreet::Setup{false, c.heroInAir ? 12.0f : 0.05f});
        s.holdFight(c.attacking, false);
        EnemyAI& e = s.spawn({0.0f, 8.0f, 4.0f});
        s.t.step(10);
        EXPECT_FLOAT_EQ(e.gravity, c.gravity);
        // Falling from rest for 0.5 s.
        e.movDir = e.movDir2 = Vector3{};
        const float from = e.transform().position().y;
        s.t.step(30);
        EXPECT_NEAR(from - e.transform().position().y, 0.5f * c.gravity * 0.25f, 0.1f + 0.05f * c.gravity);
    }
}

// The final fist in an air fight slams only the hero's web-drag target, though another criminal lies
// as a ragdoll at the same time.
TEST(EnemyAirFight, FinalFistSlamsOnlyTheDragTarget) {
    EnemyStreet s(EnemyStreet::Setup{false, 12.0f});
    s.holdFight(0.5f, false);
    EnemyAI& target = s.spawn({-1.5f, 10.0f, 3.0f});
    EnemyAI& other = s.spawn({1.5f, 10.0f, 3.0f});
    DragEnemyDetection& sensor = s.dragTarget();
    sensor.setEnabled(false);
    sensor.enemyDetected = &target.object();
    s.t.step(5);

    other.isRagdoll = true;
    s.fight().finalFistApplied = true;
    s.t.step(3);
    ASSERT_TRUE(target.enemyRagdollClone);
    ASSERT_TRUE(other.enemyRagdollClone);
    EXPECT_TRUE(target.isRagdoll);
    EXPECT_TRUE(target.pushEnemyDown);
    EXPECT_FALSE(other.pushEnemyDown);
    EXPECT_LT(hipsVelocityY(target), -3.0f) << "slammed down";
    EXPECT_GT(hipsVelocityY(other), -1.0f) << "only falling";
}

// The ragdoll lasts 3 s and the get-up puts the criminal at the root bone; death pays 15 coins once,
// stores them, throws the body backwards and removes it about 3 s later.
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
    EXPECT_EQ(e.healthBarObject->transform().parent(), root) << "the bar rides the root bone";
    s.t.step(2 * 60);
    EXPECT_TRUE(e.isRagdoll);
    const Vector3 lying = e.ragdollRoot()->position();
    s.t.step(60 + 5);
    EXPECT_FALSE(e.isRagdoll);
    EXPECT_FALSE(e.enemyRagdollClone);
    EXPECT_EQ(e.healthBarObject->transform().parent(), &e.transform());
    EXPECT_LT(
        Vector3::Distance(e.healthBarObject->transform().position(), e.healthPos->transform().position()),
        1e-3f);
    EXPECT_NEAR(e.transform().position().x, lying.x, 0.6f);
    EXPECT_NEAR(e.transform().position().z, lying.z, 0.6f);

    e.health = 0.0f;
    Ref<SceneObject> body = &e.object();
    auto* game =
        s.t->find("GameManager_Save") ? s.t->find("GameManager_Save")->getComponent<GameManager>() : nullptr;
    ASSERT_NE(game, nullptr);
    const int coins = game->VelkorCoins;
    s.t.step(3);
    ASSERT_TRUE(e.enemyRagdollClone);
    const Transform* copy = &e.enemyRagdollClone->transform();
    const RigidBody* hips = e.ragdollRoot()->object().getComponent<RigidBody>();
    EXPECT_LT(Vector3::Dot(hips->velocity(), copy->forward()), -1.0f) << "thrown backwards";
    s.t.step(57);
    EXPECT_EQ(game->VelkorCoins, coins + 15);
    EXPECT_EQ(s.t->store().getInt("VelkorCoins"), coins + 15);
    ASSERT_TRUE(body);
    s.t.step(2 * 60 + 10);
    EXPECT_EQ(game->VelkorCoins, coins + 15);
    s.t.step(30);
    EXPECT_FALSE(body);
}

// The floating bar's fill is health over the full health (100, a boss 1000) and its colour changes at 70
// and 30 for both; a boss also shows its name and health on the canvas's boss bar, which its death
// switches off.
TEST(EnemyHealthBar, FillColourAndTheBossBar) {
    struct Case {
        bool boss;
        float health, fill;
        const char* colour;
    };
    EnemyStreet s(EnemyStreet::Setup{false, 0.05f, true});
    EnemyAI& criminal = s.spawn({-3.0f, 0.05f, 20.0f});
    EnemyAI& boss = s.spawn({3.0f, 0.05f, 20.0f}, true);
    s.t.step(1);
    BossHealthBarDisplay& bar = *s.t->find("Canvas_InGame")->getComponent<BossHealthBarDisplay>();
    EXPECT_TRUE(bar.bossHealthBarEnabled);
    EXPECT_EQ(bar.bossNameLabel->text, "Rebel");
    for (const Case c :
         {Case{false, 100.0f, 1.0f, "Health_Full"}, Case{false, 70.0f, 0.7f, "Health_Full"},
          Case{false, 69.5f, 0.695f, "Health_Medium"}, Case{false, 30.0f, 0.3f, "Health_Medium"},
          Case{false, 29.5f, 0.295f, "Health_Bad"}, Case{false, 250.0f, 1.0f, "Health_Full"},
          Case{true, 1000.0f, 1.0f, "Health_Full"}, Case{true, 69.0f, 0.069f, "Health_Medium"},
          Case{true, 29.0f, 0.029f, "Health_Bad"}}) {
        SCOPED_TRACE(testing::Message() << c.boss << " " << c.health);
        EnemyAI& e = c.boss ? boss : criminal;
        e.health = c.health;
        s.t.step(1);
        EXPECT_NEAR(e.enemyHealthPart->transform().localScale().x, c.fill, 1e-4f);
        EXPECT_EQ(e.enemyHealthMesh->sharedMaterial()->name, c.colour);
        if (c.boss) {
            EXPECT_FLOAT_EQ(bar.health, c.health);
        }
    }
    boss.health = 0.0f;
    s.t.step(2);
    EXPECT_FALSE(bar.bossHealthBarEnabled);
}

// A criminal's body stops colliding with each ragdoll collider that has come into its trigger, and
// only with those: it walks through lying criminals instead of pushing them.
TEST(EnemyRagdoll, BodiesIgnoreTheRagdollsTheyMeet) {
    EnemyStreet s;
    EnemyAI& lying = s.spawn({0.0f, 0.05f, 20.0f});
    EnemyAI& near = s.spawn({0.0f, 0.05f, 30.0f});
    EnemyAI& far = s.spawn({20.0f, 0.05f, 30.0f});
    s.t.step(30);
    lying.isRagdoll = true;
    s.t.step(2);
    ASSERT_NE(lying.ragdollRoot(), nullptr);
    near.transform().setPosition(lying.ragdollRoot()->position() - Vector3{0.0f, 0.8f, 0.0f});
    s.t.step(2);
    const Collider& hips = *lying.ragdollRoot()->object().getComponent<Collider>();
    EXPECT_TRUE(s.t->physics().isIgnoring(*near.controller, hips));
    EXPECT_FALSE(s.t->physics().isIgnoring(*far.controller, hips));
}

// The hero's own drag on a criminal up the street: the criminal turns into its ragdoll copy, whose root
// bone the drag holds and pulls toward the hero; let go, the criminal gets up where the bone lies.
TEST(EnemyRagdoll, TheHerosDragPullsTheCopyAndTheCriminalGetsUpThere) {
    EnemyStreet s;
    EnemyAI& e = s.spawn({0.0f, 0.05f, 12.0f});
    s.t.step(5);
    ASSERT_EQ(s.dragTarget().enemyDetected.get(), &e.object());
    s.t.input().tap("Web Drag");
    s.t.step(3);
    ASSERT_TRUE(e.isRagdoll);
    ASSERT_NE(e.ragdollRoot(), nullptr);
    const RigidBody& bone = *e.ragdollRoot()->object().getComponent<RigidBody>();
    EXPECT_TRUE(bone.isKinematic()) << "held by the drag";
    const auto range = [&] {
        return Vector3::Distance(e.ragdollRoot()->position(), s.hero->transform().position());
    };
    const float from = range();
    s.t.step(10);
    EXPECT_LT(range(), from - 1.0f) << "pulled toward the hero";

    const WebDragMechanic& drag = *s.hero->getComponent<WebDragMechanic>();
    Vector3 lying = e.ragdollRoot()->position();
    for (int f = 0; f < 10 * 60 && (drag.dragged || e.isRagdoll); ++f) {
        if (e.ragdollRoot()) lying = e.ragdollRoot()->position();
        s.t.step(1);
    }
    ASSERT_FALSE(e.isRagdoll);
    EXPECT_FALSE(e.enemyRagdollClone);
    EXPECT_FALSE(e.dead);
    EXPECT_LT(Vector3::Distance(lying, s.hero->transform().position()), 6.0f)
        << "it was put down near the hero";
    EXPECT_NEAR(e.transform().position().x, lying.x, 0.6f);
    EXPECT_NEAR(e.transform().position().z, lying.z, 0.6f);
}
