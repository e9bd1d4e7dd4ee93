#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "contract/AnimationNames.h"
#include "contract/InputNames.h"
#include "hero/FightMechanics.h"
#include "hero/FreezePlayer.h"
#include "hero/GetUpMechanic.h"
#include "hero/GroundDetection.h"
#include "hero/PlayerLanding.h"
#include "hero/PlayerStatus.h"
#include "hero/SprintMechanic.h"
#include "hero/WebMechanics.h"
#include "platform/core/World.h"

using namespace ch;
using namespace ch::test;

namespace {

constexpr float kDt = 1.0f / 64.0f;  // s: frame times add up exactly

/// The hero high over the street, falling.
struct HighFall : CombatStreet {
    HighFall() : CombatStreet(Setup{.hero = {0.0f, 400.0f, 0.0f}}) {
        getUp = hero->getComponent<GetUpMechanic>();
    }
    GetUpMechanic* getUp = nullptr;

    /// Brings the hero down onto the street with its fall timer held at `fallTime`, then runs `after` s.
    void landAfter(float fallTime) {
        hero->transform().setPosition({0.0f, 0.3f, 0.0f});
        for (int i = 0; i < 30 && !ground->isGrounded; ++i) {
            getUp->fallTime = fallTime - kDt;
            t.step(1, kDt);
        }
    }
};

}  // namespace

// The fall's class by its length: more than 4 s arms the squash; the classes change just past 4.5,
// 5.5 and 6.5 s.
TEST(GetUpMechanic, FallClasses) {
    struct Case {
        float fallTime;
        bool ready;
        int intensity;
    } cases[] = {{4.0f, false, 1}, {4.0f + kDt, true, 1}, {4.5f, true, 1}, {4.5f + kDt, true, 2},
                 {5.5f, true, 2},  {5.5f + kDt, true, 3}, {6.5f, true, 3}, {6.5f + kDt, true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fallTime);
        HighFall s;
        ASSERT_FALSE(s.ground->isGrounded);
        s.getUp->fallTime = c.fallTime - kDt;
        s.t.step(1, kDt);
        EXPECT_EQ(s.getUp->fallTime, c.fallTime);
        EXPECT_EQ(s.getUp->squashReady, c.ready);
        if (c.ready) {
            EXPECT_EQ(s.getUp->heightIntensity, c.intensity);
        }
    }
}

// A touchdown after a long fall costs health by class, freezes the hero 0.05 s later, lays it down for
// 2 s and has it get up over 3.5 s; a fall of exactly 4 s does nothing.
TEST(GetUpMechanic, SquashAndGetUp) {
    struct Case {
        float fallTime;
        float health;
    } cases[] = {{4.0f, 100.0f}, {4.2f, 60.0f}, {5.0f, 50.0f}, {6.0f, 20.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fallTime);
        HighFall s;
        s.landAfter(c.fallTime);
        s.t.run(0.1f);
        EXPECT_FLOAT_EQ(s.status->health, c.health);
        EXPECT_EQ(s.getUp->squashed, c.health < 100.0f);
        EXPECT_EQ(s.freeze->playerFrozen, c.health < 100.0f);
        if (c.health == 100.0f) continue;
        EXPECT_EQ(s.heroState(), AnimStates::Squashed);
        s.t.run(2.0f);
        EXPECT_EQ(s.heroState(), AnimStates::SquashedGetUp);
        EXPECT_TRUE(s.freeze->playerFrozen);
        s.t.run(3.5f);
        EXPECT_FALSE(s.getUp->squashed);
        EXPECT_FALSE(s.freeze->playerFrozen);
        EXPECT_FLOAT_EQ(s.status->health, c.health);  // once per squash
    }
}

// A 6.6 s fall from full health kills: the hero stays in "Squashed" and the end screen follows.
TEST(GetUpMechanic, FatalSquash) {
    HighFall s;
    s.landAfter(6.6f);
    s.t.run(3.0f);
    EXPECT_TRUE(s.status->dead);
    EXPECT_TRUE(s.getUp->squashed);
    EXPECT_EQ(s.heroState(), AnimStates::Squashed);
    s.t.run(5.0f);
    EXPECT_TRUE(s.getUp->squashed);
    EXPECT_EQ(s.heroState(), AnimStates::Squashed);
    EXPECT_TRUE(s.diedCanvas->activeSelf());
}

// A swing or a double jump resets the fall timer.
TEST(GetUpMechanic, SwingAndDoubleJumpResetTheTimer) {
    HighFall s;
    s.getUp->fallTime = 4.5f;
    s.web->Webbing = true;
    s.t.step(1, kDt);
    EXPECT_FLOAT_EQ(s.getUp->fallTime, kDt);  // reset, then this frame in the air
    s.web->Webbing = false;
    s.getUp->fallTime = 4.5f;
    s.t.tap(InputButtons::Jump);
    EXPECT_LT(s.getUp->fallTime, 0.1f);
    EXPECT_FALSE(s.getUp->squashReady);
}

// An ordinary touchdown plays "Land" and holds the hero still for 0.5 s; the scene's first ground
// and a touchdown with "Jump" held for 0.2 s or more do neither.
TEST(PlayerLanding, HoldAndItsExceptions) {
    {
        CombatStreet s;  // the scene's first ground
        auto* landing = s.hero->getComponent<PlayerLanding>();
        EXPECT_FALSE(landing->playingLandAnim);
        EXPECT_LE(landing->Disable_Movement_Time, 0.0f);
        EXPECT_TRUE(s.web->Allow_Movement_4);
    }
    struct Case {
        const char* name;
        bool jumpHeld;
    } cases[] = {{"ordinary", false}, {"jump held", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatStreet s;
        auto* landing = s.hero->getComponent<PlayerLanding>();
        s.hero->transform().setPosition({0.0f, 3.0f, 0.0f});
        s.frames(3);
        ASSERT_FALSE(s.ground->isGrounded);
        if (c.jumpHeld) s.t.input().hold(InputButtons::Jump);
        for (int i = 0; i < 120 && !s.ground->isGrounded; ++i)
            s.frames(1);
        s.frames(2);
        EXPECT_EQ(s.heroState() == AnimStates::Land, !c.jumpHeld);
        EXPECT_EQ(s.web->Allow_Movement_4, c.jumpHeld);
        if (c.jumpHeld) continue;
        s.frames(24);  // 0.43 s after touchdown
        EXPECT_FALSE(s.web->Allow_Movement_4);
        s.frames(6);
        EXPECT_TRUE(s.web->Allow_Movement_4);
        EXPECT_FALSE(landing->playingLandAnim);
    }
}

// Sprinting is "Sprint" held with the stick pushed, on the ground and out of a fight.
TEST(SprintMechanic, SprintTable) {
    struct Case {
        const char* name;
        bool sprint, stick, airborne, fighting, sprinting;
    } cases[] = {{"sprint", true, true, false, false, true},
                 {"stick centred", true, false, false, false, false},
                 {"no button", false, true, false, false, false},
                 {"in the air", true, true, true, false, false},
                 {"fighting", true, true, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatStreet s(CombatStreet::Setup{.hero = {0.0f, c.airborne ? 300.0f : 0.05f, 0.0f}});
        s.t.input().hold(InputButtons::Sprint, c.sprint);
        s.t.input().setStick(0.0f, c.stick ? 1.0f : 0.0f);
        s.fight->setEnabled(false);
        s.fight->fighting = c.fighting;
        s.frames(2);
        EXPECT_EQ(s.hero->getComponent<SprintMechanic>()->Sprinting, c.sprinting);
    }
}
