#pragma once

#include <cstdint>

#include "app/AutoplayTour.h"
#include "app/MenuAutoplay.h"
#include "content/City.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/input/TouchInput.h"

namespace ch {

/// Plays the game headless like a person on the touch controls would: first plays its tours (the alley
/// of the climbing grounds and the building climb of `WallTour`, then the others), then walks the streets
/// from crossing to crossing with the stick (relative to the camera, as the player sees it), pauses, now and
/// then makes a chain of jumps or a double jump, runs up the street ramps to double-jump off their end, and
/// jumps and swings on the web along a street (the stick then steers the rope, relative to the hero),
/// and now and then walks up to a live criminal near its way to punch, kick and swing the sword at it.
/// Seeded: the same seed gives the same run. On the way in it taps through the menus (`MenuAutoplay`).
/// In the game it starts by standing at its first crossing: locks the camera onto the criminal there
/// for a moment, then stands two seconds in first person.
class Autoplay final : public InputSource {
  public:
    /// Plays every tour of the game scene (`gameTours`) before the streets.
    Autoplay(uint64_t seed, CityLayout city);
    /// Plays `tours` (none: straight to the streets) before the streets.
    Autoplay(uint64_t seed, CityLayout city, AutoplayTours tours);
    void fill(InputFrame& frame, World& world) override;

  private:
    enum class Action { Walk, Pause, ChainJump, DoubleJump, Swing, Fight };
    enum class SwingPhase { TakeOff, Hang, Fly };

    SceneObject* hero(World& world);
    void steer(InputFrame& frame, World& world, SceneObject& hero);
    /// Pushes the stick toward `to` (a world direction) as the player sees it.
    void pushStick(InputFrame& frame, World& world, SceneObject& hero, Vector3 to);
    /// A live criminal within reach of the way, looked up now and then.
    SceneObject* criminalNearby(World& world, SceneObject& hero);
    void fight(InputFrame& frame, World& world, SceneObject& hero);
    void pickNextCrossing();
    void chooseAction();
    void act(InputFrame& frame, SceneObject& hero);
    void jumpChain(InputFrame& frame, bool grounded);
    void doubleJump(InputFrame& frame, bool grounded, float verticalSpeed);
    void ledgeJump(InputFrame& frame, bool grounded, float verticalSpeed);
    void swing(InputFrame& frame, SceneObject& hero, float verticalSpeed);
    bool hanging() const { return action_ == Action::Swing && swingPhase_ == SwingPhase::Hang; }
    /// Waypoints of the way to the target crossing: over a street's ramp when one lies ahead.
    void planSegment();
    /// Shows the camera's modes at the start, standing: a lock-on, then a spell in first person.
    void cameraDemo(InputFrame& frame);
    /// Plays the current tour, moving on to the next as each ends; false once all are over.
    bool playTours(InputFrame& frame, World& world, SceneObject& hero);
    /// The tour now playing, or none once all are over.
    const AutoplayTour* currentTour() const;

    MenuAutoplay menus_;
    Random random_;
    CityLayout city_;
    AutoplayTours tours_;   // played first, in order
    size_t tourIndex_ = 0;  // the tour now playing; tours_.size() once all are over
    Ref<SceneObject> hero_;
    int targetI_ = -1, targetJ_ = -1;
    int fromI_ = -1, fromJ_ = -1;
    Action action_ = Action::Walk;
    float actionTime_ = 3.0f;  // s left of the current action
    float dt_ = 0.0f;
    int jumpsLeft_ = 0;
    int holdFrames_ = 0;  // frames "Jump" stays held before its release
    bool wasGrounded_ = true;
    bool tookOff_ = false;
    bool doubleJumped_ = false;
    Vector3 waypoints_[2];
    int waypointCount_ = 0;
    int waypointIndex_ = 0;
    bool overRamp_ = false;  // this segment runs up a ramp and off its end
    bool ledgeJumped_ = false;
    float bestDistance_ = 1e9f;  // closest approach to the current goal
    float stuckTime_ = 0.0f;     // s without getting closer
    SwingPhase swingPhase_ = SwingPhase::TakeOff;
    float swingTime_ = 0.0f;  // s into the swing's phase
    int swingsLeft_ = 0;
    bool swingWanted_ = false;  // a swing was chosen where the street had no room: the next choice
    float elapsed_ = 0.0f;      // s in the game since the hero was first found
    int firstPersonTaps_ = 0;
    Ref<SceneObject> criminal_;
    float criminalLookUp_ = 0.0f;  // s until the next look for a criminal
    float fightCooldown_ = 3.0f;   // s before the next fight may start
    int attackFrames_ = 0;         // frames since the last attack press
    int attacks_ = 0;
    int letGoFrames_ = 0;  // frames on a wall caught by accident, for the jump-off presses
};

}  // namespace ch
