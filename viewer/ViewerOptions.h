#pragma once

#include <cstdint>
#include <string>

#include "app/AppOptions.h"

namespace ch {

/// Command line of `cityhero-viewer`: the game's own options (see `AppOptions`) and the window's.
struct ViewerOptions {
    AppOptions app;
    /// `--seconds` was given: the window closes after that much simulated time.
    bool secondsGiven = false;
    std::string screenshot;  // PNG written after the last frame
    uint64_t frames = 0;     // 0: until the window is closed (a screenshot takes 60)
    int width = 1280;
    int height = 720;
    bool autoplay = false;  // the headless run's autoplay plays instead of the keyboard

    static constexpr uint64_t kScreenshotFrames = 60;
};

/// Parses argv; on a bad option returns false and puts a one-line reason in `error`.
bool parseViewerOptions(int argc, const char* const* argv, ViewerOptions& out, std::string& error);
const char* viewerUsage();

}  // namespace ch
