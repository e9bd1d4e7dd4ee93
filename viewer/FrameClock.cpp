/*
 * Waits until 1/60 s after the previous tick, then measures the time that really passed,
 * oversleeping included, and clamps it.
 */
#include "viewer/FrameClock.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace ch {

float FrameClock::clampFrame(double seconds) {
    // std::clamp would let NaN through, so non-finite times become the shortest frame.
    if (!std::isfinite(seconds)) return static_cast<float>(kMinFrame);
    return static_cast<float>(std::clamp(seconds, kMinFrame, kMaxFrame));
}

float FrameClock::tick() {
    const auto earliest =
        last_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kMinFrame));
    std::this_thread::sleep_until(earliest);
    const auto now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return clampFrame(elapsed);
}

}  // namespace ch
