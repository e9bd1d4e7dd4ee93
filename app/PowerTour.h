#pragma once

#include "app/StepTour.h"
#include "content/City.h"
#include "content/PowerGrounds.h"
#include "platform/input/TouchInput.h"

namespace ch {

class SceneObject;
class World;

/// The power tour's steps, in order.
enum class PowerStep {
    WalkOut,
    WalkUp,
    Charge,
    Relaunch,
    Jump,
    OnRoof,
    Shoot,
    FlyOn,
    Hover,
    FlyAhead,
    FlyOff,
    Fall,
    WalkOff,
    AwaitStrike,
    Dodge,
    Done
};

/// The shed in the street along -x from the start: a charged jump (holding "Jump") onto its roof, then,
/// with the powers owned, a web shot from the roof and a short flight off it; back in the street, a dodge
/// of a criminal's strike (or, with none about, a dodge all the same).
class PowerTour final : public StepTour<PowerStep> {
  public:
    explicit PowerTour(const CityLayout& city) : city_(city), grounds_(powerGrounds(city)) {}
    /// Plays the tour's part of the frame; false once the tour is over (or gave up).
    bool fill(InputFrame& frame, World& world, SceneObject& hero) override;
    /// The tour waits for a criminal's strike to dodge it, so the autoplay leaves them to it.
    bool facesCriminals() const override { return step_ != Step::Done; }

  private:
    using Step = PowerStep;

    /// After the roof: the flight when it is owned, else the walk off the roof's edge.
    Step afterShot(const SceneObject& hero) const;

    CityLayout city_;
    PowerGrounds grounds_;
    float waited_ = 0.0f;  // s waited for a blow, over all tries
    bool dodged_ = false;
    int chargeTries_ = 0;
    int dodgeTries_ = 0;
    bool viaCrossing_ = false;  // the walk out has passed the start crossing
};

}  // namespace ch
