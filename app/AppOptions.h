#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ch {

/// Command line of `cityhero`.
struct AppOptions {
    double seconds = 60.0;  // simulated
    float dt = 1.0f / 60.0f;
    uint64_t seed = 1;
    std::string savePath;  // empty: the user's data folder
    std::string scene;     // empty: the start-up scene
    bool help = false;
    bool quiet = false;     // summary only
    bool headless = false;  // what ./run.sh takes to skip the viewer; cityhero is always headless
};

/// Parses argv; on a bad option returns false and puts a one-line reason in `error`.
bool parseAppOptions(int argc, const char* const* argv, AppOptions& out, std::string& error);
const char* appUsage();

/// Numbers on the command line are plain decimal: digits, a point and an exponent, nothing else (no hex,
/// no space or sign before, nothing after), so a typo is refused instead of read as something else.
bool parseDecimal(std::string_view text, double& out);
bool parseDecimal(std::string_view text, uint64_t& out);

/// Flushes stdout and says on stderr, as `program`, when the output could not be written (a full disk,
/// a closed pipe): a run whose report was lost must not look like a success. False when it failed.
bool stdoutWritten(const char* program);

}  // namespace ch
