/*
 * Sorts the command line in one pass: the window's options are parsed on the spot, the rest are
 * collected with their values in a second argv that parseAppOptions reads afterwards. The default
 * frame count of a screenshot is settled after the pass, so it does not depend on the order of
 * options. A failure stops at once with a reason in `error`; fields parsed before it keep their
 * new values.
 */
#include "viewer/ViewerOptions.h"

#include <string_view>
#include <vector>

namespace ch {

namespace {

// Zero is refused because 0 in `frames` stands for no limit. `out` changes only on success.
bool parseCount(const char* s, uint64_t& out) {
    uint64_t v = 0;
    if (!s || !parseDecimal(s, v) || v == 0 || v > 100000000ull) return false;
    out = v;
    return true;
}

// Splits at the first 'x': "800x600" gives 800 and 600, "800" fails for want of an 'x' and "8x600"
// because 8 is below 16. Both numbers are checked before either is stored, so a refused size
// leaves the old one whole.
bool parseSize(const char* s, int& width, int& height) {
    if (!s) return false;
    std::string_view text = s;
    const size_t x = text.find('x');
    uint64_t w = 0, h = 0;
    if (x == std::string_view::npos || !parseDecimal(text.substr(0, x), w) ||
        !parseDecimal(text.substr(x + 1), h))
        return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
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
            // `error` has to be empty on entry: this test is what tells a refused value from an
            // accepted one.
            if (!error.empty()) return false;
            continue;
        }
        if (a == "--autoplay") {
            out.autoplay = true;
            continue;
        }
        if (a == "--seconds") out.secondsGiven = true;
        // For `--save --autoplay` the second word is pushed here as the file name, and autoplay
        // stays off.
        game.push_back(argv[i]);
        // A value goes with its option, even one that looks like an option of ours.
        if (a.starts_with("--") && a != "--help" && a != "--quiet" && next) game.push_back(argv[++i]);
    }
    if (!out.screenshot.empty() && out.frames == 0) out.frames = ViewerOptions::kScreenshotFrames;
    if (!parseAppOptions(static_cast<int>(game.size()), game.data(), out.app, error)) return false;
    if (out.app.headless) {
        error = "--headless runs the game without a window: that is build/cityhero (or ./run.sh --headless)";
        return false;
    }
    return true;
}

}  // namespace ch
