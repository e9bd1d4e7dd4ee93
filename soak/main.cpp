// cityhero-soak: long seeded runs of the game under random touch input, checked every frame.
//
//   cityhero-soak [--minutes N] [--runs K] [--seed S] [--dt S] [--plant-fault FRAME] [--replay]
//
// Runs K seeds from S, each for N simulated minutes. On the first failed check it prints the seed, the
// frame and what failed, with the command that replays it; --replay runs that one seed again and
// prints the hero's state over the frames before the failure. Exit code 0 when every check held.

#include <cinttypes>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>

#include "app/AppOptions.h"
#include "soak/SoakRun.h"

using namespace ch;

namespace {

struct SoakOptions {
    double minutes = 10.0;
    uint64_t runs = 1;
    SoakRun::Options run;
    bool replay = false;
};

/// Frames of the hero's state a replay prints before the failure.
constexpr size_t kTraceFrames = 20;

const char* usage() {
    return "usage: cityhero-soak [options]\n"
           "  --minutes N        simulated minutes a run (default 10)\n"
           "  --runs K           seeds to run, from --seed on (default 1)\n"
           "  --seed S           first seed (default 1)\n"
           "  --dt S             frame time in seconds (default 1/60, at most 0.333)\n"
           "  --plant-fault F    put the hero under the street at frame F (to see a failure reported)\n"
           "  --replay           run --seed alone and trace the frames before its failure\n";
}

bool parse(int argc, char** argv, SoakOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--replay") {
            out.replay = true;
            continue;
        }
        if (i + 1 >= argc) {
            error = std::string(a) + (a.starts_with("--") ? " needs a value" : ": not an option");
            return false;
        }
        const std::string_view v = argv[++i];
        double number = 0.0;
        uint64_t whole = 0;
        if (a == "--minutes" && parseDecimal(v, number) && number > 0.0 && number <= 1e5) {
            out.minutes = number;
        } else if (a == "--runs" && parseDecimal(v, whole) && whole > 0) {
            out.runs = whole;
        } else if (a == "--seed" && parseDecimal(v, whole)) {
            out.run.seed = whole;
        } else if (a == "--dt" && parseDecimal(v, number) && number >= 1.0 / 60.0 - 1e-6 &&
                   number <= 0.333 + 1e-6) {
            out.run.dt = static_cast<float>(number);
        } else if (a == "--plant-fault" && parseDecimal(v, whole) && whole < (1ull << 62)) {
            out.run.plantFaultAt = static_cast<int64_t>(whole);
        } else {
            error = "bad option or value: " + std::string(a) + " '" + std::string(v) + "' (see --help)";
            return false;
        }
    }
    return true;
}

std::string replayCommand(const SoakOptions& o, uint64_t seed) {
    char text[256];
    std::snprintf(
        text, sizeof text, "cityhero-soak --seed %" PRIu64 " --dt %.9g --minutes %.9g%s --replay", seed,
        static_cast<double>(o.run.dt), o.minutes,
        o.run.plantFaultAt >= 0 ? (" --plant-fault " + std::to_string(o.run.plantFaultAt)).c_str() : "");
    return text;
}

// Runs one seed; returns false on a failed check, which it reports.
bool runSeed(const SoakOptions& o, uint64_t seed) {
    SoakRun::Options options = o.run;
    options.seed = seed;
    SoakRun run(options);
    const uint64_t frames = static_cast<uint64_t>(o.minutes * 60.0 / static_cast<double>(o.run.dt) + 0.5);
    std::deque<std::string> trace;
    for (uint64_t f = 0; f < frames; ++f) {
        const bool held = run.frame();
        if (o.replay) {
            trace.push_back("  frame " + std::to_string(run.frames()) + ": " + run.describe());
            if (trace.size() > kTraceFrames) trace.pop_front();
        }
        if (held) continue;
        const SoakRun::Failure& failure = *run.failure();
        for (const std::string& line : trace)
            std::printf("%s\n", line.c_str());
        std::printf("soak: FAILED seed %" PRIu64 " frame %" PRIu64 " (t=%.2fs): %s; state-hash %016" PRIx64
                    "\n",
                    seed, failure.frame, failure.time, failure.what.c_str(), failure.stateHash);
        if (!o.replay) std::printf("replay: %s\n", replayCommand(o, seed).c_str());
        return false;
    }
    std::printf("soak: seed %" PRIu64 " held for %.1f simulated minutes (%" PRIu64 " frames at %.4f s)\n",
                seed, o.minutes, run.frames(), static_cast<double>(o.run.dt));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    SoakOptions options;
    std::string error;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help") {
            std::fputs(usage(), stdout);
            return 0;
        }
    }
    if (!parse(argc, argv, options, error)) {
        std::fprintf(stderr, "cityhero-soak: %s\n", error.c_str());
        return 2;
    }
    const uint64_t runs = options.replay ? 1 : options.runs;
    bool held = true;
    for (uint64_t r = 0; r < runs && held; ++r)
        held = runSeed(options, options.run.seed + r);
    return stdoutWritten("cityhero-soak") && held ? 0 : 1;
}
