/*
 * Plays seeded soak runs frame by frame until a check fails or a frame limit is reached. One test
 * plants a fault and runs the same options twice, expecting the same frame, message and state
 * hash; the other expects a run without a planted fault to reach its last frame.
 */
#include <gtest/gtest.h>

#include "soak/SoakRun.h"

namespace ch {
namespace {

SoakRun::Failure runUntilFailure(const SoakRun::Options& options, int maxFrames) {
    SoakRun run(options);
    for (int f = 0; f < maxFrames && run.frame();)
        ++f;
    // A run that reaches `maxFrames` without failing gives a default Failure, so callers must
    // check its contents.
    return run.failure().value_or(SoakRun::Failure{});
}

TEST(SoakRun, AFailureNamesItsFrameAndAReplayMeetsItAgainExactly) {
    for (float dt : {1.0f / 60.0f, 0.333f}) {
        SCOPED_TRACE(dt);
        SoakRun::Options options;
        options.seed = 29;
        options.dt = dt;
        options.plantFaultAt = 150;
        const SoakRun::Failure first = runUntilFailure(options, 4000);
        EXPECT_GE(first.frame, 150u);
        EXPECT_NE(first.what.find("below the street"), std::string::npos) << first.what;
        const SoakRun::Failure replay = runUntilFailure(options, 4000);
        EXPECT_EQ(replay.frame, first.frame);
        EXPECT_EQ(replay.what, first.what);
        EXPECT_EQ(replay.stateHash, first.stateHash);
    }
}

TEST(SoakRun, AShortRunOfRandomPlayHoldsEveryCheck) {
    SoakRun::Options options;
    options.seed = 3;
    SoakRun run(options);
    for (int f = 0; f < 60 * 60 && run.frame(); ++f) {
    }
    // The streamed message is evaluated only when the assertion fails, so `failure()` holds a
    // value wherever it is dereferenced.
    ASSERT_FALSE(run.failure().has_value())
        << "frame " << run.failure()->frame << ": " << run.failure()->what;
    EXPECT_EQ(run.frames(), 3600u);
    EXPECT_EQ(run.world().sceneName(), "Game") << "the menus were played through";
}

}  // namespace
}  // namespace ch
