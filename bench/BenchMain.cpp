/*
 * Runs the registered benchmarks and keeps the best time of each for the program's own ratios.
 * main adds the interleaving flag if kProgram asks for it, lets the library parse the arguments,
 * then runs everything through RecordingReporter. That reporter prints the usual table and fills a
 * map on the way. printRatios reads the map, so it can only come after the run.
 */
#include "BenchMain.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

using ch::bench::BestTimes;

bool truthy(std::string_view v) {
    return v == "true" || v == "yes" || v == "on" || v == "1" || v == "t" || v == "y";
}

/// The library leaves a reporter given to it with its defaults (colour on), so the flags are read here.
benchmark::ConsoleReporter::OutputOptions consoleOptions(int argc, char** argv) {
    std::string_view color = "auto";
    bool tabular = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a.starts_with("--benchmark_color=")) color = a.substr(std::strlen("--benchmark_color="));
        if (a.starts_with("--benchmark_counters_tabular="))
            tabular = truthy(a.substr(std::strlen("--benchmark_counters_tabular=")));
    }
    bool colour = false;
    if (color == "auto") {
        const char* term = std::getenv("TERM");
        // On "auto", colour needs both a terminal on stdout and a TERM that is set and not "dumb".
        colour = isatty(STDOUT_FILENO) && term && std::string_view(term) != "dumb";
    } else {
        colour = truthy(color);
    }
    int opts = benchmark::ConsoleReporter::OO_None;
    if (colour) opts |= benchmark::ConsoleReporter::OO_Color;
    if (tabular) opts |= benchmark::ConsoleReporter::OO_Tabular;
    return static_cast<benchmark::ConsoleReporter::OutputOptions>(opts);
}

class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    using ConsoleReporter::ConsoleReporter;
    BestTimes best;

    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the library also reports aggregates such as mean and median. Only real
        // iteration runs count here, and the test for zero iterations protects the division.
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
                // The accumulated time is in seconds for the whole run: 0.002 s over 1,000
                // iterations gives 2,000 ns.
                double ns = r.real_accumulated_time * 1e9 / static_cast<double>(r.iterations);
                // The function name carries no argument or repetition suffix, so all repetitions
                // share one key and the smallest time stays.
                auto [it, fresh] = best.try_emplace(r.run_name.function_name, ns);
                if (!fresh) it->second = std::min(it->second, ns);
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Goes in ahead of the user's arguments, so the same flag given on the command line is parsed
    // later and wins. The string must outlive the parsing, as args holds a bare pointer into it.
    if (ch::bench::kProgram.interleaveRepetitions) args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RecordingReporter reporter(consoleOptions(count, args.data()));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The table goes through std::cout; the ratios start on a line of their own after it.
    std::cout.flush();
    if (ch::bench::kProgram.printRatios) ch::bench::kProgram.printRatios(reporter.best);
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}
