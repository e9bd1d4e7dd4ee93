/*
 * Sets the position afresh each physics step from a wrapped clock and the start position.
 */
#include "content/world/PlatformMover.h"

#include <cmath>
#include <numbers>

#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace ch {

void PlatformMover::onStart() {
    start_ = transform().position();
}

void PlatformMover::onPhysicsStep() {
    // Written negated so that a NaN period also stops here.
    if (!(period > 0.0f) || !travel.isFinite()) return;
    time_ = std::fmod(time_ + world().fixedDeltaTime(), period);
    const float phase = 2.0f * std::numbers::pi_v<float> * time_ / period;
    // With period 8, the weight is 0 at 0 s, 0.5 at 2 s, 1 at 4 s.
    transform().setPosition(start_ + travel * (0.5f - 0.5f * std::cos(phase)));
}

}  // namespace ch
