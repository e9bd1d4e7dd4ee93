#pragma once

#include <chrono>

namespace ch {

/// Paces the window's frames: at most 60 a second, and each frame's time clamped to 1/60 .. 0.333 s
/// (the jump logic counts frames and assumes frames of 1/60 s or longer).
class FrameClock {
  public:
    static constexpr double kMinFrame = 1.0 / 60.0;
    static constexpr double kMaxFrame = 0.333;

    FrameClock() : last_(Clock::now()) {}
    /// Sleeps out the rest of the current 1/60 s, then gives the frame time to simulate.
    float tick();
    static float clampFrame(double seconds);

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_;
};

}  // namespace ch
