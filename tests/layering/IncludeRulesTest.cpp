/*
 * Runs checkTree on two roots given by macros: a fixture tree with known wrong includes, and the
 * repository. The first test proves that the check finds what it should, so that silence in the
 * second means something.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IncludeRules.h"

namespace ch::layering {
namespace {

// The fixture tree holds one wrong include of each kind next to files that are fine.
TEST(Layering, TheFixturesWrongIncludesAreFoundAndNothingElse) {
    const std::vector<Violation> found = checkTree(LAYERING_FIXTURE);
    std::vector<std::string> lines;
    for (const Violation& v : found)
        lines.push_back(v.file + ": " + v.reason);
    const std::vector<std::string> expected = {
        "hero/Hero.cpp: a Bullet header outside platform/physics/: hero/Hero.cpp -> "
        "platform/physics/Leaky.h -> platform/physics/Inner.h -> <btBulletDynamicsCommon.h>",
        "platform/core/Engine.h: the platform includes game code: \"hero/Hero.h\"",
        "tests/hero/HeroTest.cpp: a Bullet header outside platform/physics/: tests/hero/HeroTest.cpp -> "
        "platform/physics/Inner.h -> <btBulletDynamicsCommon.h>",
        "world/Street.cpp: a Bullet header outside platform/physics/: world/Street.cpp -> "
        "<LinearMath/btVector3.h>",
    };
    // Compares the order as well, which holds because checkTree sorts its files by path.
    EXPECT_EQ(lines, expected);
}

// Each violation becomes a failure of its own, so one run lists them all.
TEST(Layering, TheRepositoryKeepsItsLayers) {
    for (const Violation& v : checkTree(LAYERING_ROOT))
        ADD_FAILURE() << v.file << ": " << v.reason;
}

}  // namespace
}  // namespace ch::layering
