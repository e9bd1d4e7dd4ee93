// Cost of one whole frame of the game scene (every component, physics, animation) at 1/60 s, against
// the 16.7 ms budget of 60 frames per second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchMain.h"
#include "app/Autoplay.h"
#include "content/GameScene.h"
#include "content/Scenes.h"
#include "platform/core/World.h"

using namespace ch;
using ch::bench::BestTimes;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr double kBudgetNs = 1e9 / 60.0;

// One seed feeds both the world and the autoplay. The content is registered before the scene is
// loaded by name.
std::unique_ptr<World> makeGame(uint64_t seed) {
    auto w = std::make_unique<World>(seed);
    registerContent(*w);
    w->setInputSource(std::make_shared<Autoplay>(seed, gameCityLayout()));
    w->loadSceneNow(kGameScene);
    return w;
}

void BM_GameFrame(benchmark::State& state) {
    auto w = makeGame(1);
    // One second of game time passes untimed, so start-up work stays out of the figure.
    for (int i = 0; i < 60; ++i)
        w->frame(kDt);
    for (auto _ : state)
        w->frame(kDt);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

void printRatios() {
    auto w = makeGame(1);
    for (int i = 0; i < 60; ++i)
        w->frame(kDt);
    std::vector<double> ns;
    // With the room reserved, storing a sample never reallocates between two timed frames.
    ns.reserve(10000);
    for (int i = 0; i < 10000; ++i) {
        auto start = std::chrono::steady_clock::now();
        w->frame(kDt);
        ns.push_back(
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    }
    // Allocations are counted over 600 further frames, apart from the timed ones, so the sample
    // vector cannot add to them.
    uint64_t before = ch::bench::allocationCount();
    for (int i = 0; i < 600; ++i)
        w->frame(kDt);
    std::printf("allocations_per_game_frame %.1f\n",
                static_cast<double>(ch::bench::allocationCount() - before) / 600.0);
    std::sort(ns.begin(), ns.end());
    // In ascending order, index 5,000 of 10,000 is the upper of the two middle samples and the
    // last is the slowest frame.
    double median = ns[ns.size() / 2], worst = ns.back();
    std::printf("game_frame_median_ns %.0f\ngame_frame_worst_ns %.0f\n", median, worst);
    // A median of 1,666,667 ns gives 0.1, a tenth of the budget.
    std::printf("ratio game_frame_median_vs_60fps_budget %.4f\n", median / kBudgetNs);
    std::printf("ratio game_frame_worst_vs_60fps_budget %.4f\n", worst / kBudgetNs);
}

}  // namespace

// The recorded best times are ignored, since printRatios times its own frames to get a median and
// a worst case.
const ch::bench::Program ch::bench::kProgram{false, [](const BestTimes&) { printRatios(); }};
