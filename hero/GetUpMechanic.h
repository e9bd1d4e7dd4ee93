#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace ch {

class AudioSource;
class GroundDetection;

/// The fall squash, on the hero root: it times how long the hero has been airborne, and a fall of more
/// than 4 s squashes the hero on touchdown. The squash costs 40 to 100 health by the fall's class and
/// freezes the hero, which lies on the ground and gets up 2 + 3.5 s later, or stays down when the fall
/// killed it. Swings, zips, side runs, climbs, pole swings and double jumps reset the timer.
///
/// Choices of ours:
/// - Without a ground sensor the hero counts as neither landed nor falling: the timer stands still.
class GetUpMechanic : public Component {
    CH_COMPONENT(GetUpMechanic)
  public:
    static constexpr float kSquashFallTime = 4.0f;  /// s airborne beyond which a touchdown squashes
    static constexpr float kClass2FallTime = 4.5f;  /// s beyond which the squash is of class 2
    static constexpr float kClass3FallTime = 5.5f;  /// s beyond which the squash is of class 3
    static constexpr float kClass4FallTime = 6.5f;  /// s beyond which the squash is of class 4
    static constexpr float kStartSquash = 0.05f;    /// s from touchdown to the squash
    static constexpr float kLieTime = 2.0f;         /// s the hero lies before getting up
    static constexpr float kGetUpTime = 3.5f;       /// s of getting up

    bool squashed = false;  // the hero lies squashed
    bool freezePlayer = false;
    bool unFreezePlayer = false;
    bool damagePlayer = false;
    bool playDeadAnim = false;
    bool doubleJumpFall = false;
    float squashedTime = 5.0f;  // not read
    RoutineId startSquashedTime = 0;
    Ref<AudioSource> squashedSound;
    Ref<AudioSource> boneCrackSound;
    float fallTime = 0.0f;  // s airborne since the last reset
    bool squashReady = false;
    float startSquash = kStartSquash;
    int heightIntensity = 1;  // fall class 1..4
    Ref<GroundDetection> secondaryGroundDetector;

    /// Health a squash of class 1..4 costs.
    static float squashDamage(int heightIntensity);

    void onFrame() override;

  private:
    void Squash();
    void FallTimer(float dt);
    void stopGetUp();
    bool fallResetting() const;
    Routine GetUp();
};

}  // namespace ch
