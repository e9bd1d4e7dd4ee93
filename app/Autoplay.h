#pragma once

#include <cstdint>

#include "platform/core/Random.h"
#include "platform/input/TouchInput.h"

namespace ch {

/// Plays the game headless like a person on the touch controls would. Seeded: the same seed gives
/// the same input, so a run is repeatable.
class Autoplay final : public InputSource {
  public:
    explicit Autoplay(uint64_t seed) : random_(seed ^ 0x5eedu) {}
    void fill(InputFrame& frame, World& world) override;

  private:
    Random random_;
    float heading_ = 0.0f;   // stick direction, degrees
    float nextTurn_ = 2.0f;  // seconds until the stick turns
    float clock_ = 0.0f;
};

}  // namespace ch
