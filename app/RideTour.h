#pragma once

#include "app/StepTour.h"
#include "content/City.h"
#include "content/RideGrounds.h"
#include "platform/core/Ref.h"
#include "platform/input/TouchInput.h"

namespace ch {

class SceneObject;
class World;

/// The ride tour's steps, in order.
enum class RideStep { WalkUp, Wait, Board, Ride, StepOff, Crouch, Through, StandUp, Done };

/// Behind the start: boards the moving platform at its near end, rides it to the far end standing
/// still, steps off and crouches through the low tunnel beyond, standing up again past its far mouth.
class RideTour final : public StepTour<RideStep> {
  public:
    explicit RideTour(const CityLayout& city) : grounds_(rideGrounds(city)) {}
    /// Plays the tour's part of the frame; false once the tour is over (or gave up).
    bool fill(InputFrame& frame, World& world, SceneObject& hero) override;

  private:
    using Step = RideStep;

    /// The platform's offset along its travel from where it starts (m, 0 there), or a negative value
    /// when there is none.
    float platformOffset(World& world);

    RideGrounds grounds_;
    Ref<SceneObject> platform_;
};

}  // namespace ch
