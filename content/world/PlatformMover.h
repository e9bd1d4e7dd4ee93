#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace ch {

/// Carries its object to and fro between where it started and `travel` away from there, easing in
/// and out at each end, one physics step at a time, so that a hero standing on it rides along.
class PlatformMover : public Component {
    CH_COMPONENT(PlatformMover)

  public:
    /// World offset of the far end from the start, in metres.
    Vector3 travel{0.0f, 0.0f, 6.0f};
    /// Seconds for a trip there and back; at or below 0 the platform stays put.
    float period = 8.0f;

    void onStart() override;
    void onPhysicsStep() override;

  private:
    Vector3 start_;
    float time_ = 0.0f;
};

}  // namespace ch
