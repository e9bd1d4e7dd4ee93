#pragma once

#include <memory>
#include <vector>

#include "platform/input/TouchInput.h"
#include "platform/math/Vector3.h"

namespace ch {

class SceneObject;
class World;

/// One scripted stretch of the autoplay over some grounds of the game scene (the alley, the ride
/// grounds...). Tours play one after another before the autoplay roams the streets; each starts from
/// wherever the last one left the hero, so it walks there itself.
class AutoplayTour {
  public:
    virtual ~AutoplayTour() = default;
    /// Plays the tour's part of the frame; false once the tour is over (or gave up), and for good.
    virtual bool fill(InputFrame& frame, World& world, SceneObject& hero) = 0;
    /// True while the tour deals with the criminals about itself: the autoplay then does not fight them.
    virtual bool facesCriminals() const { return false; }
    /// While true the autoplay fights the criminals close by one after another, without its pause
    /// between two fights.
    virtual bool fightsWithoutPause() const { return false; }
};

/// Sets the stick to walk along the world direction `direction` as the player sees it: relative to
/// the yaw `frameYaw` (degrees) of the view.
void setStickToward(InputFrame& frame, Vector3 direction, float frameYaw);
/// Walks the hero toward `target` (height ignored) with the stick, as the player sees it; true (and the
/// stick left alone) once within `reach` metres.
bool walkToward(InputFrame& frame, World& world, const SceneObject& hero, Vector3 target, float reach);
/// The hero camera's yaw, or 0 without one.
float cameraYaw(World& world);
/// Sets the climber's own stick: on a wall the camera does not turn it.
void setClimbStick(InputFrame& frame, float horizontal, float vertical);
/// Taps the jump that lets go of a wall once `time` s in a step have passed `after`; true in that frame.
bool jumpOffAfter(InputFrame& frame, float time, float after);
/// Whether the hero, `time` s into a step that waits for him to come down, has stood long enough
/// (0.3 s) for the landing to be over.
bool landed(bool grounded, float time);

using AutoplayTours = std::vector<std::unique_ptr<AutoplayTour>>;

}  // namespace ch
