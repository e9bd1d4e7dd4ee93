#pragma once

#include <cstdint>
#include <memory>

#include "app/Autoplay.h"
#include "platform/core/Random.h"
#include "platform/input/TouchInput.h"

namespace ch {

/// Seeded random play on the touch controls, for the soak: in stretches of a few seconds it either
/// presses everything at random (the stick, the look pad, every button and key, taps of the pointer
/// where menus sit), lets the autoplay play (it reaches the web swings and jumps that random presses
/// rarely do), or lets the autoplay play with random presses on top. The same seed gives the same
/// input, frame by frame.
class RandomTouch final : public InputSource {
  public:
    RandomTouch(uint64_t seed, CityLayout city);
    void fill(InputFrame& frame, World& world) override;

  private:
    enum class Mode { Random, Autoplay, Mixed };
    /// A control held for a while, then let go for a while.
    struct Hold {
        bool held = false;
        float left = 0.0f;  // s until it changes
    };

    void pickMode();
    void pressAtRandom(InputFrame& frame, World& world, float dt);
    bool toggle(Hold& hold, float dt, float meanHeld, float meanFree);

    Random random_;
    Autoplay autoplay_;
    Mode mode_ = Mode::Autoplay;
    float modeLeft_ = 0.0f;  // s
    float stickLeft_ = 0.0f;
    float stickX_ = 0.0f, stickY_ = 0.0f;
    Hold buttons_[7];
    Hold webKey_, crouchKey_, lookPad_, pointer_;
    Vector2 pointerAt_;
};

}  // namespace ch
