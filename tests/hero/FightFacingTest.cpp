#include <gtest/gtest.h>

#include <cmath>

#include "CombatFixture.h"
#include "contract/InputNames.h"
#include "hero/EnemyDetection.h"
#include "hero/FightMechanics.h"
#include "platform/core/World.h"
#include "world/EnemyAI.h"

using namespace ch;
using namespace ch::test;

namespace {

CombatStreet::Setup criminalAt(Vector3 at) {
    CombatStreet::Setup s;
    s.criminal = true;
    s.criminalAt = at;
    return s;
}

}  // namespace

// A criminal straight ahead within 5 m is found; one beyond is not, nor one in the trigger off the
// ray, until the hero turns toward it.
TEST(EnemyDetection, FindsACriminalStraightAhead) {
    struct Case {
        Vector3 at;
        bool found;
    } cases[] = {{{0.0f, 0.0f, 1.2f}, true},
                 {{0.0f, 0.0f, 2.8f}, true},
                 {{0.0f, 0.0f, 5.6f}, false},
                 {{0.9f, 0.0f, 2.0f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.z + 10.0f * c.at.x);
        CombatStreet s(criminalAt(c.at));
        s.frames(2);
        EXPECT_EQ(s.detector->enemyFound.get() != nullptr, c.found);
    }
    CombatStreet s(criminalAt({0.9f, 0.0f, 2.0f}));
    s.frames(2);
    ASSERT_GT(s.detector->allowingDetection, 0.0f);  // in the trigger
    s.hero->transform().setRotation(Quaternion::Euler(0.0f, std::atan2(0.9f, 2.0f) * Mathf::Rad2Deg, 0.0f));
    s.frames(1);
    EXPECT_EQ(s.detector->enemyFound.get(), s.criminal);
}

// While attacking the hero turns to the found criminal by its yaw alone, even when the criminal
// stands higher; a criminal that dies is dropped in the same frame.
TEST(EnemyDetection, FacesTheCriminalYawOnlyAndDropsTheDead) {
    CombatStreet s(criminalAt({0.25f, 0.0f, 2.0f}));
    s.frames(2);
    ASSERT_EQ(s.detector->enemyFound.get(), s.criminal);
    s.criminal->transform().setPosition({0.25f, 0.8f, 2.0f});
    EXPECT_NEAR(s.hero->transform().eulerAngles().y, 0.0f, 1e-3f);  // not fighting: no turn
    s.t.tap(InputButtons::Fire1);
    s.frames(1);
    EXPECT_TRUE(s.detector->playerFighting);
    const Vector3 e = s.hero->transform().eulerAngles();
    const Vector3 to = s.criminal->transform().position() - s.hero->transform().position();
    EXPECT_NEAR(e.y, std::atan2(to.x, to.z) * Mathf::Rad2Deg, 0.5f);  // the hero has lunged on since
    EXPECT_GT(e.y, 3.0f);
    EXPECT_NEAR(e.x, 0.0f, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);

    s.criminal->getComponent<EnemyAI>()->dead = true;
    s.frames(1);
    EXPECT_EQ(s.detector->enemyFound.get(), nullptr);
}

// When the criminal has left the trigger the target goes in the first frame after the 0.6 s window.
TEST(EnemyDetection, WindowClosesAfterTheLastCriminalLeft) {
    CombatStreet s(criminalAt({0.0f, 0.0f, 1.5f}));
    s.frames(2);
    ASSERT_EQ(s.detector->enemyFound.get(), s.criminal);
    s.criminal->transform().setPosition({0.0f, 0.0f, 40.0f});
    s.frames(34);  // 0.6 s since the last contact, in the frame before the move
    EXPECT_EQ(s.detector->enemyFound.get(), s.criminal);
    s.frames(2);
    EXPECT_EQ(s.detector->enemyFound.get(), nullptr);
}
