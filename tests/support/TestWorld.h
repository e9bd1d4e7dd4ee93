#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/World.h"
#include "platform/input/ScriptedInput.h"
#include "platform/store/MemoryStore.h"

namespace ch::test {

/// A world for tests: an in-memory store with a write log, scripted input and a captured log.
class TestWorld {
  public:
    explicit TestWorld(uint64_t seed = 1);

    World& world() { return *world_; }
    World* operator->() { return world_.get(); }
    ScriptedInput& input() { return *input_; }
    MemoryStore& store() { return *store_; }
    const std::vector<std::string>& log() const { return world_->log().lines(); }

    /// Builds fixture content in one build scope: creation and switch-on run when `f` returns.
    void build(const std::function<void(World&)>& f) {
        World::BuildScope scope(*world_);
        f(*world_);
    }
    /// Runs `frames` frames of `dt` seconds.
    void step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i)
            world_->frame(dt);
    }
    /// Taps `button` (down and up within the next frame) and runs `frames` frames of `dt`.
    void tap(const std::string& button, int frames = 1, float dt = 1.0f / 60.0f) {
        input_->tap(button);
        step(frames, dt);
    }
    /// Runs whole frames of `dt` until at least `seconds` of unscaled time have passed.
    void run(float seconds, float dt = 1.0f / 60.0f) {
        int frames = static_cast<int>(seconds / dt + 0.5f);
        step(frames, dt);
    }
    /// Runs frames of exactly one physics step each (dt 0.02).
    void physicsSteps(int steps) { step(steps, World::kFixedDeltaTime); }

  private:
    std::unique_ptr<World> world_;
    std::shared_ptr<ScriptedInput> input_;
    MemoryStore* store_ = nullptr;
};

}  // namespace ch::test
