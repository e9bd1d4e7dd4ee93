#pragma once

#include <cstdint>

namespace ch {

/// Seedable generator, one per world, so a run with the same seed is the same run.
/// Its own integer and float mapping keeps sequences identical across standard libraries.
class Random {
  public:
    explicit Random(uint64_t seed = 1) { setSeed(seed); }
    void setSeed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    uint64_t nextU64();
    /// Whole number in a..b, both ends included, each equally likely (arguments in either order).
    int range(int a, int b);
    /// Float in [a, b].
    float range(float a, float b);
    /// Float in [0, 1].
    float value();
    bool chance(float probability) { return value() < probability; }

  private:
    uint64_t seed_ = 1;
    uint64_t s_[4] = {};
};

}  // namespace ch
