#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "EnemyStreet.h"
#include "contract/EnemyNames.h"
#include "hero/DefendMechanic.h"
#include "world/EnemyTouch.h"
#include "world/PlayerDetection.h"

using namespace ch;
using namespace ch::test;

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

// Every drawn manoeuvre makes the move and sets the one animation flag of its row for a whole number of
// seconds from its row, then the criminal stands for 2 or 3 whole seconds with every flag off; a strafe
// right moves it to its right at 0.75 m/s.
TEST(EnemyMovement, ManoeuvresKeepToTheirTable) {
    namespace N = EnemyNames;
    struct Row {
        float x, z;
        const char* flag;
        int shortest, longest;
    };
    const float k = EnemyAI::kStrafe;
    const Row rows[5] = {{0.0f, 1.0f, N::Run, 4, 7},
                         {k, 0.0f, N::StrafeRight, 2, 3},
                         {-k, 0.0f, N::StrafeLeft, 2, 3},
                         {0.0f, -k, N::WalkBackwards, 1, 2},
                         {0.0f, 1.0f, N::Run, 4, 7}};
    const char* flags[4] = {N::Run, N::StrafeLeft, N::StrafeRight, N::WalkBackwards};

    EnemyStreet s;
    EnemyAI& e = s.spawn({0.0f, 0.05f, 6.0f});
    s.t.step(2);
    int draws = 0, pauseFrames = 0;
    float last = 0.0f, pause = 0.0f;
    bool applied = true;
    bool seen[5] = {};
    for (int f = 0; f < 60 * 60; ++f) {
        s.t.step(1);
        // Keep it at the same range: the advance would walk it into the hero.
        e.transform().setPosition({0.0f, e.transform().position().y, 6.0f});
        ASSERT_TRUE(e.whichDirection >= 0 && e.whichDirection <= 4) << e.whichDirection;
        const Row& row = rows[e.whichDirection];
        if (e.runTowardsPlayerTime > last + 0.5f) {  // a new draw
            ++draws;
            const float whole = std::round(e.runTowardsPlayerTime);
            EXPECT_NEAR(e.runTowardsPlayerTime, whole, 0.02f);
            EXPECT_TRUE(whole >= row.shortest && whole <= row.longest) << e.whichDirection << " " << whole;
            if (draws > 1) {
                EXPECT_NEAR(pauseFrames / 60.0f, pause, 0.05f) << "the pause before it";
            }
            pauseFrames = 0;
            applied = false;
        } else if (!applied) {  // the draw's first manoeuvre frame
            applied = true;
            seen[e.whichDirection] = true;
            EXPECT_FLOAT_EQ(e.xMove, row.x) << e.whichDirection;
            EXPECT_FLOAT_EQ(e.zMove, row.z) << e.whichDirection;
            for (const char* flag : flags)
                EXPECT_EQ(EnemyStreet::anim(e, flag), flag == row.flag) << e.whichDirection << " " << flag;
            pause = e.idleDirTime;
            EXPECT_TRUE(pause == 2.0f || pause == 3.0f) << pause;
        } else if (last <= 0.0f && e.runTowardsPlayerTime <= 0.0f) {  // the pause
            ++pauseFrames;
            EXPECT_FLOAT_EQ(e.xMove, 0.0f);
            EXPECT_FLOAT_EQ(e.zMove, 0.0f);
            for (const char* flag : flags)
                EXPECT_FALSE(EnemyStreet::anim(e, flag)) << flag;
        }
        last = e.runTowardsPlayerTime;
    }
    EXPECT_GE(draws, 8);
    EXPECT_TRUE(seen[1] && seen[2] && seen[3] && (seen[0] || seen[4])) << "every kind of manoeuvre came up";

    // A strafe to the right, drawn by hand.
    e.whichDirection = 1;
    e.runTowardsPlayerTime = 2.0f;
    e.setDirection = true;
    e.setMoveDirection = false;
    s.t.step(3);
    const Vector3 from = e.transform().position();
    const Vector3 right = e.transform().right();
    s.t.step(60);
    EXPECT_FLOAT_EQ(e.xMove, EnemyAI::kStrafe);
    EXPECT_NEAR(Vector3::Dot(e.transform().position() - from, right), 0.75f, 0.1f);
}

// Coming into the hero's fight range makes a circling criminal draw a new manoeuvre at once.
TEST(EnemyMovement, TheFightRangeForcesANewManoeuvre) {
    EnemyStreet s(true);
    EnemyAI& e = s.spawn({0.0f, 0.05f, 5.0f});
    s.t.step(30);
    e.setDirection = true;
    e.whichDirection = 0;
    e.runTowardsPlayerTime = 100.0f;
    s.t.step(2);
    ASSERT_GT(e.runTowardsPlayerTime, 99.0f);
    s.placeAhead(e, 2.3f);  // the ally sensor meets the range, the enemy's own trigger not yet
    s.t.step(3);
    EXPECT_LT(e.runTowardsPlayerTime, 8.0f);
    EXPECT_FALSE(e.touchingEnemyFight);
}

// A criminal touching another criminal never has "run" on, whether it chases or circles.
TEST(EnemyMovement, NeverRunsWhileTouchingAnotherCriminal) {
    for (const float distance : {25.0f, 5.0f}) {
        SCOPED_TRACE(distance);
        EnemyStreet s;
        EnemyAI& a = s.spawn({-0.4f, 0.05f, distance});
        EnemyAI& b = s.spawn({0.4f, 0.05f, distance});
        int touching = 0;
        for (int f = 0; f < 2 * 60; ++f) {
            s.t.step(1);
            for (EnemyAI* e : {&a, &b}) {
                if (!e->enemyTouchScript->touching) continue;
                ++touching;
                EXPECT_FALSE(EnemyStreet::anim(*e, EnemyNames::Run)) << "frame " << f;
            }
        }
        EXPECT_GT(touching, 60);
        if (distance > 10.0f) {
            EXPECT_FLOAT_EQ(a.zMove, 1.0f) << "it chases all the same";
        }
    }
}

// The attack cycle: 0.4 s of wind-up, then a 1 s strike whose event costs the hero 15 inside the hit
// sensor, nothing outside it or while he dodges. (A boss's later cycles: EnemyHits.)
TEST(EnemyAttack, WindUpStrikeAndDamage) {
    struct Case {
        bool detected, dodging;
        float damage;
    };
    for (const Case c : {Case{true, false, 15.0f}, Case{false, false, 0.0f}, Case{true, true, 0.0f}}) {
        EnemyStreet s(true);
        EnemyAI& e = s.spawn({0.0f, 0.05f, 1.2f});
        // The hit sensor's answer held by hand: its own contact step would change it.
        e.playerDetectorScript->setEnabled(false);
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
}

// After its strike, with the hero still in the fight range, the criminal holds its attack posture: it
// starts no new cycle and does not turn to the hero, even once he has left the range and come back; a
// hit ends the hold, and after its window the next cycle starts.
TEST(EnemyAttack, HoldsAfterTheStrikeUntilAHit) {
    EnemyStreet s(true);
    EnemyAI& e = s.spawn({0.0f, 0.05f, 1.2f});
    for (int f = 0; f < 60 && !e.attacking; ++f)
        s.t.step(1);
    s.t.step(90);  // the whole cycle
    ASSERT_TRUE(e.attacking);
    ASSERT_FALSE(e.playingAttackAnim);
    const float yaw = e.transform().eulerAngles().y;

    const Vector3 home = s.hero->transform().position();
    s.hero->transform().setPosition(home + Vector3{3.0f, 0.0f, 0.0f});
    for (int f = 0; f < 120; ++f) {
        s.t.step(1);
        EXPECT_FALSE(e.playingAttackAnim) << "frame " << f;
    }
    EXPECT_TRUE(e.attacking);
    EXPECT_FALSE(e.touchingEnemyFight);
    EXPECT_NEAR(e.transform().eulerAngles().y, yaw, 0.01f) << "it does not turn to the hero";

    s.hero->transform().setPosition(home);
    s.placeAhead(e, 1.2f);
    for (int f = 0; f < 60; ++f) {
        s.t.step(1);
        EXPECT_FALSE(e.playingAttackAnim) << "back in the range, still no new cycle; frame " << f;
    }
    EXPECT_TRUE(e.touchingEnemyFight);
    s.placeAhead(e, 1.2f);
    s.strike(EnemyStreet::Strike::Melee);
    EXPECT_FALSE(e.attacking) << "the hit ended the hold";
    bool struck = false;
    for (int f = 0; f < 3 * 60 && !struck; ++f) {
        s.t.step(1);
        struck = e.playingAttackAnim;
    }
    EXPECT_TRUE(struck) << "a new cycle after the window";
}
