#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/RunReport.h"
#include "platform/core/World.h"

namespace ch {

/// One soak run: the whole game from its start-up scene played by seeded random touch input (`RandomTouch`),
/// checked after every frame. The seed, the frame time and the planted fault fix the run: the same options
/// give the same frames, so a failure replays exactly.
class SoakRun {
  public:
    struct Options {
        uint64_t seed = 1;
        float dt = 1.0f / 60.0f;  // s a frame
        /// Frame from which the hero, once it is in the city, is put under the street on purpose, to see a
        /// failure reported and replayed; none when negative.
        int64_t plantFaultAt = -1;
    };
    struct Failure {
        uint64_t frame = 0;  // counted from 1
        double time = 0.0;   // simulated s
        std::string what;
        uint64_t stateHash = 0;
    };

    explicit SoakRun(const Options& options);
    /// Runs one frame and checks it; false once a check has failed.
    bool frame();
    const std::optional<Failure>& failure() const { return failure_; }
    uint64_t frames() const { return frames_; }
    World& world() { return *world_; }
    /// The hero and the game state as they are now, for a replay's trace.
    std::string describe() const;

  private:
    void check();
    void fail(std::string what);
    int ownedCount() const;

    Options options_;
    std::unique_ptr<World> world_;
    std::unique_ptr<RunReport> report_;
    std::optional<Failure> failure_;
    uint64_t frames_ = 0;
    Vector3 boundsMin_, boundsMax_;
    size_t maxObjects_ = 0;
    uint64_t sceneLoads_ = 0;
    bool planted_ = false;
    int coins_ = 0;
    int owned_ = 0;
};

}  // namespace ch
