#pragma once

#include "app/StepTour.h"
#include "content/City.h"
#include "content/ClimbingGrounds.h"
#include "platform/core/Random.h"
#include "platform/input/TouchInput.h"

namespace ch {

class SceneObject;
class World;

/// The wall tour's steps, in order.
enum class WallStep { WalkIn, JumpIn, Hang, Fly, Land, WalkOut, WalkToFace, Grab, Climb, LetGo, Done };

/// The autoplay's first minute: into the alley of the climbing grounds, wall jumps from one wall to
/// the other, then up the face of a building, and off it again with a jump.
class WallTour final : public StepTour<WallStep> {
  public:
    /// The seed picks where in the alley the hero jumps and how long it climbs.
    WallTour(uint64_t seed, const CityLayout& city) : city_(city), grounds_(climbingGrounds(city)) {
        Random random(seed ^ 0xc11bu);
        climbTime_ = random.range(2.5f, 3.5f);
        entryOffset_ = random.range(-0.4f, 0.4f);
    }
    /// Plays the tour's part of the frame; false once the tour is over (or gave up).
    bool fill(InputFrame& frame, World& world, SceneObject& hero) override;

  private:
    using Step = WallStep;

    CityLayout city_;
    ClimbingGrounds grounds_;
    int hangs_ = 0;             // walls caught so far
    float climbTime_ = 3.0f;    // s of climbing before the jump off
    float entryOffset_ = 0.0f;  // m off the alley's centre line where the jump starts
};

}  // namespace ch
