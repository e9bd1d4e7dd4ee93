// Cost of the world's frame loop: per component step, and for a hierarchy that is re-parented and moved.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchMain.h"
#include "platform/core/World.h"
#include "platform/present/DebugDraw.h"

using namespace ch;
using ch::bench::BestTimes;

namespace {

class Empty : public Component {
    CH_COMPONENT(Empty)
};

// A "show detectors" flag left on while nobody shows the debug drawing.
class LineDrawer : public Component {
    CH_COMPONENT(LineDrawer)
  public:
    void onFrame() override { world().debugDraw().line({0, 0, 0}, {0, 1, 0}, Color::yellow()); }
};

// A frame step that does nothing but be called: the reference of the debug-line figure.
class FrameStepper : public Component {
    CH_COMPONENT(FrameStepper)
  public:
    void onFrame() override { benchmark::DoNotOptimize(this); }
};

// A component with the three steps of a frame, each doing what the reference's call does.
class Stepper : public Component {
    CH_COMPONENT(Stepper)
  public:
    void onPhysicsStep() override { benchmark::DoNotOptimize(this); }
    void onFrame() override { benchmark::DoNotOptimize(this); }
    void onLateFrame() override { benchmark::DoNotOptimize(this); }
};

// The reference: the same number of virtual calls with nothing else around them. The calls must stay
// virtual: with one class the compiler sees every object's type, turns the call into the body and the
// body into nothing, and the loop measures an empty pointer walk. A second class and a factory the
// optimiser cannot see through keep each call a look-up in the virtual table.
struct Plain {
    virtual ~Plain() = default;
    virtual void step() = 0;
};
struct PlainStep final : Plain {
    void step() override { benchmark::DoNotOptimize(this); }
};
struct OtherStep final : Plain {
    void step() override { benchmark::ClobberMemory(); }
};

[[gnu::noinline]] std::unique_ptr<Plain> makePlain(int kind) {
    if (kind == 1) return std::make_unique<OtherStep>();
    return std::make_unique<PlainStep>();
}

constexpr int kComponents = 10000;
// A frame of 0.02 s runs three steps per component: physics, frame and late.
constexpr int kStepsPerFrame = 3;

template <class C = Empty>
void fillEmpty(World& w) {
    World::BuildScope scope(w);
    for (int i = 0; i < kComponents / 10; ++i) {
        SceneObject& o = w.createObject("o");
        for (int j = 0; j < 10; ++j)
            o.addComponent<C>();
    }
}

template <class C>
void BM_FrameOf(benchmark::State& state) {
    World w;
    fillEmpty<C>(w);
    w.frame(0.02f);
    for (auto _ : state)
        w.frame(0.02f);
    state.counters["ns_per_component_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kComponents * kStepsPerFrame,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_TEMPLATE(BM_FrameOf, Empty)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FrameOf, Stepper)->Unit(benchmark::kMicrosecond);

void BM_ReparentAndMove(benchmark::State& state) {
    World w;
    std::vector<SceneObject*> objs;
    {
        World::BuildScope scope(w);
        for (int i = 0; i < 1000; ++i)
            objs.push_back(&w.createObject("n"));
    }
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < 1000; ++i) {
            Transform* parent =
                i % 10 == 0 ? nullptr : &objs[static_cast<size_t>((i / 10) * 10)]->transform();
            if ((frame + i) % 2 == 0) parent = nullptr;
            objs[static_cast<size_t>(i)]->transform().setParent(parent, true);
            objs[static_cast<size_t>(i)]->transform().setPosition({static_cast<float>(i), 0.1f * frame, 0});
        }
        w.frame(0.02f);
        benchmark::DoNotOptimize(objs.back()->transform().position());
    }
}
BENCHMARK(BM_ReparentAndMove)->Unit(benchmark::kMicrosecond);

template <class F>
double nanosPer(F&& f, int repeats, double units) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i)
        f();
    auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(end - start).count() / (repeats * units);
}

void printRatios() {
    // Components that have the steps: one that has none is not visited at all.
    World stepping;
    fillEmpty<Stepper>(stepping);
    stepping.frame(0.02f);
    double ours = nanosPer([&] { stepping.frame(0.02f); }, 300, double(kComponents) * kStepsPerFrame);
    uint64_t before = ch::bench::allocationCount();
    for (int i = 0; i < 100; ++i)
        stepping.frame(0.02f);
    double allocations =
        static_cast<double>(ch::bench::allocationCount() - before) / (100.0 * kComponents * kStepsPerFrame);
    std::vector<std::unique_ptr<Plain>> plain;
    volatile int kind = 0;
    for (int i = 0; i < kComponents; ++i)
        plain.push_back(makePlain(kind));
    double raw = nanosPer(
        [&] {
            for (int s = 0; s < kStepsPerFrame; ++s)
                for (auto& p : plain) {
                    Plain* q = p.get();
                    benchmark::DoNotOptimize(q);
                    q->step();
                }
            benchmark::ClobberMemory();
        },
        300, double(kComponents) * kStepsPerFrame);
    std::printf("ns_per_component_step %.2f\n", ours);
    std::printf("ratio component_step_vs_bare_virtual_call %.2f\n", raw > 0 ? ours / raw : 0.0);
    std::printf("allocations_per_component_step %.4f\n", allocations);

    // Components drawing a debug line each frame into the closed channel cost what bare frame steps do.
    World w;
    fillEmpty<FrameStepper>(w);
    w.frame(0.02f);
    World drawing;
    fillEmpty<LineDrawer>(drawing);
    drawing.frame(0.02f);
    double withLines = nanosPer([&] { drawing.frame(0.02f); }, 300, double(kComponents) * kStepsPerFrame);
    double bare = nanosPer([&] { w.frame(0.02f); }, 300, double(kComponents) * kStepsPerFrame);
    std::printf("ratio closed_debug_draw_frame_vs_empty_frame %.2f\n", bare > 0 ? withLines / bare : 0.0);
}

}  // namespace

const ch::bench::Program ch::bench::kProgram{false, [](const BestTimes&) { printRatios(); }};
