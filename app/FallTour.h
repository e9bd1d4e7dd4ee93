#pragma once

#include "app/StepTour.h"
#include "content/City.h"
#include "content/FallGrounds.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The fall tour's steps, in order.
enum class FallStep { WalkOut, Wait, Board, Ride, WalkOff, Fall, LieDown, Done };

/// The tower in the street along +x from the start: a ride up on the lift beside it, a walk across
/// its roof and off the far edge, a fall long enough to squash the hero on landing, and the wait
/// while it lies and gets up again.
class FallTour final : public StepTour<FallStep> {
  public:
    explicit FallTour(const CityLayout& city) : city_(city), grounds_(fallGrounds(city)) {}
    /// Plays the tour's part of the frame; false once the tour is over (or gave up).
    bool fill(InputFrame& frame, World& world, SceneObject& hero) override;

  private:
    using Step = FallStep;

    /// The lift's height above its lowest, or -1 without one.
    float liftHeight(World& world);

    CityLayout city_;
    FallGrounds grounds_;
    Ref<SceneObject> lift_;
};

}  // namespace ch
