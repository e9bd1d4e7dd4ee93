/*
 * Turns the command line into an AppOptions and reports what goes wrong as text for the user.
 * parseAppOptions walks argv once from left to right, passes numbers through the strict
 * parseDecimal overloads and stops at the first bad option. Accepted values go straight into
 * `out`, so after a false return it may hold part of the line and only `error` is of use.
 * stdoutWritten stands apart: it belongs after the last output, since it judges everything printed
 * so far.
 */
#include "app/AppOptions.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace ch {

bool parseDecimal(std::string_view text, double& out) {
    double v = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, v, std::chars_format::general);
    // The end check refuses "60s", where parsing stops at the s; isfinite refuses "inf" and "nan",
    // which from_chars reads as numbers. `out` keeps its old value on failure.
    if (text.empty() || error != std::errc() || ptr != end || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// For an unsigned type from_chars takes no minus, so "-1" is refused instead of wrapping round;
// "1e3" stops at the e, and a value past 64 bits comes back as an error.
bool parseDecimal(std::string_view text, uint64_t& out) {
    uint64_t v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, v, 10);
    if (text.empty() || error != std::errc() || ptr != end) return false;
    out = v;
    return true;
}

bool stdoutWritten(const char* program) {
    // Cleared so that an errno left by some earlier call is not reported as the cause.
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    // ferror also catches a write that failed earlier, even when this last flush succeeds; errno
    // may then be 0, and the message falls back to EIO.
    if (flushed && !std::ferror(stdout)) return true;
    std::fprintf(stderr, "%s: cannot write the output (%s)\n", program,
                 std::strerror(error != 0 ? error : EIO));
    return false;
}

const char* appUsage() {
    return "usage: cityhero [options]\n"
           "  --seconds N    simulated seconds to run (default 60)\n"
           "  --dt S         frame time in seconds (default 1/60; at least 1/60, at most 0.333)\n"
           "  --seed N       random seed (default 1)\n"
           "  --save FILE    save file (default: the user's data folder)\n"
           "  --scene NAME   scene to start in (default: Startup)\n"
           "  --quiet        print the summary only\n"
           "  --headless     accepted for ./run.sh's sake: this program is always headless\n"
           "  --help         this text\n";
}

bool parseAppOptions(int argc, const char* const* argv, AppOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Moves the loop's own `i` on, so the value is not read as an option next. Whatever
        // follows is taken: "--save --quiet" names a file "--quiet".
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--quiet") {
            out.quiet = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--seconds") {
            const char* v = value("--seconds");
            if (!v) return false;
            if (!parseDecimal(v, out.seconds) || out.seconds < 0.0 || out.seconds > 1e7) {
                error =
                    "--seconds takes a number of seconds from 0 to 10000000, not '" + std::string(v) + "'";
                return false;
            }
        } else if (a == "--dt") {
            const char* v = value("--dt");
            if (!v) return false;
            // Checked as a double before narrowing to float. The 1e-9 slack admits a rounded 1/60
            // such as 0.016666666, but not 0.0166666.
            double dt = 0.0;
            // The jump logic counts frames and assumes frames of 1/60 s or longer.
            if (!parseDecimal(v, dt) || dt < 1.0 / 60.0 - 1e-9 || dt > 0.333) {
                error = "--dt takes a frame time from 0.016667 (1/60) to 0.333 seconds, not '" +
                        std::string(v) + "'";
                return false;
            }
            out.dt = static_cast<float>(dt);
        } else if (a == "--seed") {
            const char* v = value("--seed");
            if (!v) return false;
            if (!parseDecimal(v, out.seed)) {
                error = "--seed takes a whole number from 0, not '" + std::string(v) + "'";
                return false;
            }
        } else if (a == "--save") {
            const char* v = value("--save");
            if (!v) return false;
            // An empty path already means the default folder, so it can't be given explicitly.
            if (!*v) {
                error = "--save needs a file name";
                return false;
            }
            out.savePath = v;
        } else if (a == "--scene") {
            const char* v = value("--scene");
            if (!v) return false;
            if (!*v) {
                error = "--scene needs a scene name";
                return false;
            }
            out.scene = v;
        } else {
            error = "unknown option '" + std::string(a) + "' (see --help)";
            return false;
        }
    }
    return true;
}

}  // namespace ch
