#pragma once

#include <cstdint>
#include <string>

namespace ch {

/// Command line of `cityhero`.
struct AppOptions {
    double seconds = 60.0;  // simulated
    float dt = 1.0f / 60.0f;
    uint64_t seed = 1;
    std::string savePath;  // empty: the user's data folder
    std::string scene;     // empty: the start-up scene
    bool help = false;
    bool quiet = false;  // summary only
};

/// Parses argv; on a bad option returns false and puts a one-line reason in `error`.
bool parseAppOptions(int argc, const char* const* argv, AppOptions& out, std::string& error);
const char* appUsage();

}  // namespace ch
