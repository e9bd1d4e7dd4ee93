#include "viewer/ViewerOptions.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace ch {

namespace {

bool parseCount(const char* s, uint64_t& out) {
    if (!s || !*s || *s == '-') return false;
    char* end = nullptr;
    errno = 0;
    unsigned long long v = std::strtoull(s, &end, 10);
    if (errno != 0 || *end != '\0' || v == 0 || v > 100000000ull) return false;
    out = v;
    return true;
}

bool parseSize(const char* s, int& width, int& height) {
    int w = 0, h = 0;
    char tail = 0;
    if (!s || std::sscanf(s, "%dx%d%c", &w, &h, &tail) != 2) return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

}  // namespace

const char* viewerUsage() {
    return "usage: cityhero-viewer [options]\n"
           "  --screenshot FILE  render, write the last frame to FILE (PNG) and quit\n"
           "  --frames N         frames to run (default: until the window closes; 60 for a screenshot)\n"
           "  --size WxH         window size in pixels (default 1280x720)\n"
           "  --autoplay         let the autoplay play instead of the keyboard\n"
           "and the game's options:\n"
           "  --seconds N        simulated seconds to run (default: until the window closes)\n"
           "  --seed N, --save FILE, --scene NAME, --quiet (as for cityhero)\n"
           "  --help             this text\n";
}

bool parseViewerOptions(int argc, const char* const* argv, ViewerOptions& out, std::string& error) {
    std::vector<const char*> game{argc > 0 ? argv[0] : "cityhero-viewer"};
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--screenshot" || a == "--frames" || a == "--size") {
            if (!next) {
                error = std::string(a) + " needs a value";
                return false;
            }
            ++i;
            if (a == "--screenshot") {
                out.screenshot = next;
                if (out.screenshot.empty()) error = "--screenshot needs a file name";
            } else if (a == "--frames" && !parseCount(next, out.frames)) {
                error = "--frames takes a whole number from 1, not '" + std::string(next) + "'";
            } else if (a == "--size" && !parseSize(next, out.width, out.height)) {
                error = "--size takes WIDTHxHEIGHT from 16x16 to 8192x8192, not '" + std::string(next) + "'";
            }
            if (!error.empty()) return false;
            continue;
        }
        if (a == "--autoplay") {
            out.autoplay = true;
            continue;
        }
        if (a == "--seconds") out.secondsGiven = true;
        game.push_back(argv[i]);
        // A value goes with its option, even one that looks like an option of ours.
        if (a.starts_with("--") && a != "--help" && a != "--quiet" && next) game.push_back(argv[++i]);
    }
    if (!out.screenshot.empty() && out.frames == 0) out.frames = ViewerOptions::kScreenshotFrames;
    return parseAppOptions(static_cast<int>(game.size()), game.data(), out.app, error);
}

}  // namespace ch
