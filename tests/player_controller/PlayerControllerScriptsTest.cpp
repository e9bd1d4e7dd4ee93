#include <gtest/gtest.h>

#include "ControllerFixtures.h"
#include "hero/FightMechanics.h"

using namespace ch;
using namespace ch::test;

namespace {

const std::string kSwimDisableLine =
    "<color=red>The script to disable on enter named: </color>\"LedgeClimbController\"<color=red> was not "
    "found on the player</color>";
const std::string kSwimEnableLine =
    "<color=red>The script to enable on enter named: </color>\"SwimHelper\"<color=red> was not found on "
    "the player</color>";
const std::string kGrabDisableLine =
    "<color=red>The script to disable on grab named: </color>\"LedgeClimbController\"<color=red> was not "
    "found on the player</color>";
const std::string kGrabEnableLine =
    "<color=red>The script to enable on grab named: </color>\"ClimbHelper\"<color=red> was not found on "
    "the player</color>";

// A hero whose lists name one component it has (the combat component) and one it lacks in each list.
HeroOnFloor buildListedHero(TestWorld& t, bool withProfile = true) {
    return buildHeroOnFloor(
        t, {.configure =
                [withProfile](PlayerController& pc) {
                    pc.swimming.scriptsToDisableOnEnter = {"LedgeClimbController", "FightMechanics"};
                    pc.swimming.scriptsToEnableOnEnter = {"SwimHelper"};
                    pc.climbing.clear();
                    if (!withProfile) return;
                    PlayerController::Climbing profile;
                    profile.scriptsToDisableOnGrab = {"LedgeClimbController", "FightMechanics"};
                    profile.scriptsToEnableOnGrab = {"ClimbHelper"};
                    pc.climbing.emplace_back(profile);
                },
            .fightRuns = true});
}

}  // namespace

// Entering the water switches the listed components and reports each missing one once; leaving
// switches them back without a report; the next entry reports again.
TEST(PlayerControllerScripts, WaterEntryReportsMissingComponentsOncePerEntry) {
    TestWorld t;
    HeroOnFloor scene = buildListedHero(t);
    PlayerController& pc = scene.pc();
    t.physicsSteps(2);
    ASSERT_TRUE(t.log().empty());

    pc.inWater = true;
    t.physicsSteps(1);
    EXPECT_EQ(t.log(), (std::vector<std::string>{kSwimDisableLine, kSwimEnableLine}));
    EXPECT_FALSE(scene.hero.fight->enabled());  // the names that exist are still switched
    t.physicsSteps(5);
    EXPECT_EQ(t.log().size(), 2u);

    pc.inWater = false;
    t.physicsSteps(1);
    EXPECT_EQ(t.log().size(), 2u);
    EXPECT_TRUE(scene.hero.fight->enabled());

    pc.inWater = true;
    t.physicsSteps(1);
    EXPECT_EQ(t.log(), (std::vector<std::string>{kSwimDisableLine, kSwimEnableLine, kSwimDisableLine,
                                                 kSwimEnableLine}));
}

TEST(PlayerControllerScripts, GrabReportsMissingComponentsOncePerGrab) {
    TestWorld t;
    HeroOnFloor scene = buildListedHero(t);
    PlayerController& pc = scene.pc();
    t.physicsSteps(2);

    pc.currentlyClimbingWall = true;
    t.physicsSteps(3);
    EXPECT_EQ(t.log(), (std::vector<std::string>{kGrabDisableLine, kGrabEnableLine}));
    EXPECT_FALSE(scene.hero.fight->enabled());

    pc.currentlyClimbingWall = false;
    t.physicsSteps(1);
    EXPECT_EQ(t.log().size(), 2u);
    EXPECT_TRUE(scene.hero.fight->enabled());

    pc.turnBack = true;  // walking off the top and turning back counts as a grab
    t.physicsSteps(1);
    EXPECT_EQ(t.log().size(), 4u);
}

// The grab switching belongs to the climbing stages: none without a profile, none in water.
TEST(PlayerControllerScripts, GrabSwitchingNeedsAProfileAndDryLand) {
    struct Case {
        const char* name;
        bool profile;
        bool inWater;
        bool switched;
    };
    const Case cases[] = {
        {"profile, dry", true, false, true},
        {"no profile", false, false, false},
        {"in water", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld t;
        HeroOnFloor scene = buildListedHero(t, c.profile);
        PlayerController& pc = scene.pc();
        pc.swimming.scriptsToDisableOnEnter.clear();
        pc.swimming.scriptsToEnableOnEnter.clear();
        t.physicsSteps(2);
        pc.currentlyClimbingWall = true;
        pc.inWater = c.inWater;
        t.physicsSteps(1);
        EXPECT_EQ(t.log().size(), c.switched ? 2u : 0u);
        EXPECT_EQ(scene.hero.fight->enabled(), !c.switched);
    }
}

// The release switches back what the grab switched, even when the profile's lists changed meanwhile:
// nothing stays switched off after the climb.
TEST(PlayerControllerScripts, ReleaseSwitchesBackTheListsOfTheGrab) {
    TestWorld t;
    HeroOnFloor scene = buildListedHero(t);
    PlayerController& pc = scene.pc();
    t.physicsSteps(2);
    pc.currentlyClimbingWall = true;
    t.physicsSteps(1);
    ASSERT_FALSE(scene.hero.fight->enabled());

    pc.climbing[0]->scriptsToDisableOnGrab = {"LedgeClimbController"};
    pc.climbing[0]->scriptsToEnableOnGrab.clear();
    t.physicsSteps(2);
    pc.currentlyClimbingWall = false;
    t.physicsSteps(1);
    EXPECT_TRUE(scene.hero.fight->enabled());
    EXPECT_EQ(t.log().size(), 2u);  // the grab's lines only
}
