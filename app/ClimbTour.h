#pragma once

#include "app/StepTour.h"
#include "content/City.h"
#include "content/ClimbingCourse.h"
#include "platform/core/Random.h"
#include "platform/input/TouchInput.h"

namespace ch {

class SceneObject;
class World;

/// The climbing course tour's steps, in order.
enum class ClimbStep {
    WalkToColumn,
    GrabColumn,
    ClimbColumn,
    RoundCorner,
    AlongSide,
    LeaveColumn,
    WalkToBlock,
    GrabBlock,
    ClimbBlock,
    CrossTop,
    TurnBack,
    Hang,
    LetGo,
    WalkToCorner,
    GrabLongWall,
    ClimbIntoCorner,
    LeaveCorner,
    LetGoCorner,
    Done
};

/// The climbing course: up the column and round its corner, then up the block's face and over its
/// top, across the top and off the far edge, where the hero turns round and grabs back on; then sideways
/// along the L's long wall into its inner corner and on round it onto the short wall.
class ClimbTour final : public StepTour<ClimbStep> {
  public:
    /// The seed picks how high the hero climbs on the column before going round it.
    ClimbTour(uint64_t seed, const CityLayout& city) : course_(climbingCourse(city)) {
        Random random(seed ^ 0xc11b2u);
        columnClimb_ = random.range(0.4f, 0.9f);
    }
    /// Plays the tour's part of the frame; false once the tour is over (or gave up).
    bool fill(InputFrame& frame, World& world, SceneObject& hero) override;

  private:
    using Step = ClimbStep;

    ClimbingCourse course_;
    float grabYaw_ = 0.0f;      // the body's yaw when the column was grabbed
    float columnClimb_ = 0.6f;  // s of climbing up the column before going round it
    float footTime_ = 0.0f;     // s held climbing at the foot of a face caught on a walk
};

}  // namespace ch
