#pragma once

#include <cstdint>
#include <map>
#include <string>

// One main for every benchmark program: it runs the registered benchmarks with a console table that
// obeys --benchmark_color (no escape codes in piped output), then calls the program's `printRatios`.

namespace ch::bench {

/// Best time per iteration (nanoseconds) of each benchmark function over its repetitions: the best
/// run is the one least disturbed by the rest of the machine.
using BestTimes = std::map<std::string, double>;

/// What each program adds to the shared main.
struct Program {
    /// Repetitions of ours and of the reference take turns, so that a busy machine hits both alike.
    bool interleaveRepetitions = false;
    /// Prints the program's "ratio <name> <value>" lines once every benchmark has run.
    void (*printRatios)(const BestTimes& best) = nullptr;
};

/// Heap allocations (every form of operator new) made by this program so far: the shared main
/// replaces the global allocator with one that counts.
uint64_t allocationCount();

/// Defined by each benchmark program.
extern const Program kProgram;

}  // namespace ch::bench
