#include <gtest/gtest.h>

#include "content/City.h"
#include "content/ClimbingCourse.h"
#include "content/world/CriminalTemplates.h"
#include "contract/InputNames.h"
#include "hero/GroundDetection.h"
#include "platform/core/World.h"
#include "player_controller/PlayerController.h"
#include "support/GameHeroScene.h"
#include "world/EnemyAI.h"

using namespace ch;
using namespace ch::test;

namespace {

/// The game's hero, built as the game builds it, on a patch of ground before the climbing course's
/// L: 1.5 m along the long wall from the inner corner and a metre back from its face.
struct CourseCorner : GameHeroScene {
    ClimbingCourse course;

    CourseCorner() {
        const CityLayout city;
        course = climbingCourse(city);
        t.build([&](World& w) {
            ch::buildGround(w, {course.corner.x, -0.5f, course.corner.z}, {40.0f, 1.0f, 40.0f});
            buildClimbingCourse(w, city);
            buildHero(w, course.corner + Vector3(1.5f, 0.05f, -1.0f));
        });
        steps(5);
    }

    void stick(float horizontal, float vertical) {
        t.input().setStick(horizontal, vertical);
        t.input().setRawAxis(InputAxes::Horizontal, horizontal);
        t.input().setRawAxis(InputAxes::Vertical, vertical);
    }
    float yaw() const {
        const float y = hero->transform().eulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }
    /// m from the hero's position to the short wall's face, across the street.
    float besideShortWall() const { return hero->transform().position().x - course.corner.x; }
};

}  // namespace

// Climbing the long wall sideways into the corner, the hero's own capsule lets it come close enough
// to the short wall for the side probes to find it: it turns to face the short wall without letting go
// and climbs on along it. Climbing away from the corner leaves it facing the long wall.
TEST(GameHeroClimbing, TurnsIntoTheCourseInnerCornerOnlyClimbingTowardIt) {
    struct Case {
        const char* name;
        float horizontal;
        bool turns;
    };
    const Case cases[] = {{"toward the corner", -1.0f, true}, {"away from it", 1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CourseCorner s;
        PlayerController& pc = *s.controller;
        s.stick(0.0f, 1.0f);
        int walk = 0;
        while (!pc.currentlyClimbingWall && ++walk < 120)
            s.steps(1);
        ASSERT_TRUE(pc.currentlyClimbingWall) << "grabs the long wall";
        s.steps(10);
        ASSERT_NEAR(s.yaw(), 0.0f, 1.0f);

        s.stick(c.horizontal, 0.0f);
        bool heldOn = true, innerCorner = false;
        for (int step = 0; step < 90; ++step) {
            s.steps(1);
            heldOn &= pc.currentlyClimbingWall;
            innerCorner |= pc.rotationState == 4.0f;
        }
        EXPECT_TRUE(heldOn) << "never lets go";
        EXPECT_EQ(innerCorner, c.turns);
        EXPECT_NEAR(s.yaw(), c.turns ? -90.0f : 0.0f, 1.0f);
        if (c.turns) {
            EXPECT_LT(s.besideShortWall(), 1.0f / 3.0f) << "against the short wall";
            EXPECT_LT(s.hero->transform().position().z, s.course.corner.z - 1.0f)
                << "on along the short wall";
        }
    }
}

namespace {

/// The game's hero on open ground, a criminal of the game's template standing still 2 m ahead.
struct CriminalAhead : GameHeroScene {
    SceneObject* criminal = nullptr;

    CriminalAhead() {
        t.build([&](World& w) {
            buildGround(w, {40.0f, 1.0f, 40.0f});
            buildHero(w, {0.0f, 0.05f, 0.0f});
            criminal = &w.createObject("Criminal");
            criminal->transform().setPosition({0.0f, 0.05f, 2.0f});
            buildCriminal(w, *criminal);
        });
        criminal->getComponent<EnemyAI>()->setEnabled(false);
        steps(5);
    }
};

}  // namespace

// The hero walks up against a criminal and the criminal steps away: the ground sensor under the
// hero's feet never meets the criminal's strike range, so the hero is neither pushed back off the
// criminal as if standing on it nor loses the ground for a frame (which would turn a fight on the
// street into an air fight).
TEST(GameHeroBody, AGroundSensorUnderTheFeetIgnoresACriminalBesideTheHero) {
    CriminalAhead s;
    const auto* ground = s.hero->getComponentInChildren<GroundDetection>();
    ASSERT_NE(ground, nullptr);
    ASSERT_TRUE(ground->isGrounded);
    bool alwaysGrounded = true, pushedOff = false;
    auto watch = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            s.steps(1);
            alwaysGrounded &= ground->isGrounded;
            pushedOff |= ground->movePlayerFromEnemy > 0.0f;
        }
    };
    s.t.input().setStick(0.0f, 1.0f);
    watch(60);
    const float apart = s.criminal->transform().position().z - s.hero->transform().position().z;
    EXPECT_LT(apart, 0.7f) << "up against the criminal";
    s.t.input().setStick(0.0f, 0.0f);
    s.criminal->transform().setPosition({0.0f, 0.05f, 5.0f});
    watch(5);
    EXPECT_FALSE(pushedOff);
    EXPECT_TRUE(alwaysGrounded);
}
