#pragma once

#include "app/StepTour.h"
#include "content/City.h"
#include "platform/input/TouchInput.h"

namespace ch {

class World;

/// The street moves tour's steps, in order.
enum class StreetMovesStep {
    WalkToDrag,
    AimDrag,
    Dragging,
    TakeOff,
    AirDrag,
    AirFight,
    WalkToPole,
    RunAtPole,
    OnPole,
    Thrown,
    WallRun,
    Fall,
    Done
};

/// The street moves, in the street that leaves the hero's start crossing along +x: the web drag of a
/// criminal on the ground, a jump into an air fight with it, then a run at the street pole on the
/// corner of the block ahead, a swing around it, and a run along that block's wall from the throw.
/// It meets the criminals itself, so the autoplay's own fights wait until it is over.
class StreetMovesTour final : public StepTour<StreetMovesStep> {
  public:
    /// The seed picks where in the street the drag starts.
    StreetMovesTour(uint64_t seed, const CityLayout& city);
    /// Plays the tour's part of the frame; false once the tour is over (or gave up).
    bool fill(InputFrame& frame, World& world, SceneObject& hero) override;
    bool facesCriminals() const override { return true; }

  private:
    using Step = StreetMovesStep;

    void next(Step step);
    /// Walks toward `target` (height ignored); true once within `reach`.
    bool walkTo(InputFrame& frame, World& world, const SceneObject& hero, Vector3 target, float reach);

    Vector3 dragGround_;
    Vector3 pole_;              // foot of the pole swung around
    Vector3 alongWall_;         // the direction of the run-up to the pole and of the run along the wall
    int offWallFrames_ = 0;     // frames left without input after letting go of a wall
    float closest_ = 1e9f;      // m, the walk's closest approach to its target so far
    float blockedTime_ = 0.0f;  // s the walk has not come closer
    int jumpFrames_ = -1;       // the step's frame on which "Jump" was first held (the ground jump goes
                                // off on its release); -1 before
};

}  // namespace ch
