/*
 * Plays the game scene with a seeded autoplay and judges the run from outside: the hero stays
 * inside the city, keeps coming back to the ground, and repeats itself exactly when the seed is
 * repeated. Each run owns a world and a report that samples it after every frame, so the report's
 * totals cover just the frames stepped through the helper. The last test needs no world and holds
 * a table of command lines against the option parser.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/AppOptions.h"
#include "app/Autoplay.h"
#include "app/GameTours.h"
#include "app/RunReport.h"
#include "content/City.h"
#include "content/GameScene.h"
#include "content/Scenes.h"
#include "hero/GroundDetection.h"
#include "platform/core/World.h"
#include "platform/store/MemoryStore.h"
#include "player_controller/PlayerController.h"

using namespace ch;

namespace {

// The report is built from the world, and members are initialised in declaration order, so the
// world has to stay declared above it. Destruction runs the other way and drops the report first.
struct GameRun {
    uint64_t seed;
    std::unique_ptr<World> world;
    RunReport report;

    explicit GameRun(uint64_t s) : seed(s), world(std::make_unique<World>(s)), report(*world) {
        // Each run gets a store of its own, so nothing one run saves can reach another in the same
        // test.
        world->setStore(std::make_unique<MemoryStore>());
        registerContent(*world);
        world->setInputSource(
            std::make_shared<Autoplay>(seed, gameCityLayout(), wallTourOnly(seed, gameCityLayout())));
        world->loadSceneNow(kGameScene);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            world->frame(1.0f / 60.0f);
            report.sample();
        }
    }
};

}  // namespace

TEST(GameRun, AutoplayStaysInTheCityOnTheGroundAndLandsEveryJump) {
    GameRun run(3);
    const CityLayout& city = gameCityLayout();
    Vector3 lo = city.minCorner(), hi = city.maxCorner();
    SceneObject* hero = run.world->find("PlayerController");
    ASSERT_NE(hero, nullptr);
    auto* pc = hero->getComponent<PlayerController>();
    ASSERT_NE(pc, nullptr);

    // The hero's ground sensor must agree with the controller's own probes most of the time.
    GroundDetection* sensor = nullptr;
    for (auto* g : hero->getComponentsInChildren<GroundDetection>())
        sensor = g;
    ASSERT_NE(sensor, nullptr);
    int probeGrounded = 0, bothGrounded = 0;
    float airborne = 0.0f, longestAir = 0.0f;
    // Two simulated minutes, 7200 frames, checked one at a time so that a failure names the first
    // bad frame.
    for (int f = 0; f < 120 * 60; ++f) {
        run.frames(1);
        Vector3 p = hero->transform().position();
        ASSERT_TRUE(p.isFinite()) << "frame " << f;
        ASSERT_TRUE(pc->moveDirection.isFinite()) << "frame " << f;
        ASSERT_GE(p.x, lo.x) << "frame " << f;
        ASSERT_LE(p.x, hi.x) << "frame " << f;
        ASSERT_GE(p.z, lo.z) << "frame " << f;
        ASSERT_LE(p.z, hi.z) << "frame " << f;
        ASSERT_GT(p.y, -0.2f) << "fell through the ground at frame " << f;
        // On a wall or pulling up over its top the hero holds on: only free flight counts as in the air.
        const bool holding = pc->currentlyClimbingWall || pc->pullingUp;
        // The conditional covers the whole "grounded or holding" test: either one resets the
        // timer. 90 free frames in a row give 1.5 s, so the 5 s limit below means about 300.
        airborne = pc->grounded.currentlyGrounded || holding ? 0.0f : airborne + 1.0f / 60.0f;
        probeGrounded += pc->grounded.currentlyGrounded;
        bothGrounded += pc->grounded.currentlyGrounded && sensor->isGrounded;
        longestAir = std::max(longestAir, airborne);
    }
    EXPECT_LT(longestAir, 5.0f);  // every jump comes down again
    // Counts just frames where the controller is grounded: of 6000 such frames the sensor must
    // share more than 5400. A hero that is never grounded fails too, as 0 is not greater than 0.
    EXPECT_GT(bothGrounded, probeGrounded * 9 / 10);
    EXPECT_GT(run.report.jumps(), 5);
    EXPECT_GT(run.report.landings(), 5);
    EXPECT_GT(run.report.distance(), 200.0);
    EXPECT_EQ(run.world->refusedPoseWrites(), 0u);
}

TEST(GameRun, SameSeedSameRunOtherSeedOtherRun) {
    GameRun a(11), b(11), c(12);
    // The runs follow one another instead of interleaving, so state leaking from the first world
    // into the second could show up as a different hash.
    a.frames(20 * 60);
    b.frames(20 * 60);
    c.frames(20 * 60);
    EXPECT_EQ(a.report.stateHash(), b.report.stateHash());
    EXPECT_NE(a.report.stateHash(), c.report.stateHash());
}

TEST(AppOptions, BadOptionsAreRefusedWithAReason) {
    // Every list starts with the program name, as argv does. Numbers must be plain and complete:
    // "2.5e1" passes as 25, while a hex prefix, a leading space or plus sign, or a trailing space
    // is refused.
    struct Case {
        std::vector<const char*> args;
        bool ok;
    } cases[] = {
        {{"cityhero"}, true},
        {{"cityhero", "--seconds", "5", "--seed", "9", "--scene", "Game"}, true},
        {{"cityhero", "--seconds"}, false},
        {{"cityhero", "--seconds", "-1"}, false},
        {{"cityhero", "--seconds", "abc"}, false},
        {{"cityhero", "--dt", "0.001"}, false},
        {{"cityhero", "--dt", "0.0333"}, true},
        {{"cityhero", "--seed", "-3"}, false},
        {{"cityhero", "--save", ""}, false},
        {{"cityhero", "--frobnicate"}, false},
        {{"cityhero", "--headless"}, true},
        {{"cityhero", "--scene", ""}, false},
        {{"cityhero", "--seconds", "0x10"}, false},
        {{"cityhero", "--seconds", " 5"}, false},
        {{"cityhero", "--seconds", "+5"}, false},
        {{"cityhero", "--seconds", "2.5e1"}, true},
        {{"cityhero", "--seed", "0x10"}, false},
        {{"cityhero", "--seed", "5 "}, false},
    };
    for (const auto& c : cases) {
        AppOptions o;
        std::string error;
        // The list has no null pointer after its last entry, unlike main's argv, so the parser
        // must go by the count.
        bool ok = parseAppOptions(static_cast<int>(c.args.size()), c.args.data(), o, error);
        EXPECT_EQ(ok, c.ok) << c.args.back();
        // A refusal must give a reason and an accepted line must leave the text empty.
        EXPECT_EQ(error.empty(), c.ok) << c.args.back();
    }
}
