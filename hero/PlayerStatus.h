#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The hero's health and stamina, on the hero root: clamps both to 0..100, regenerates stamina a second
/// after it was last spent, and at 0 health runs the death: the hero freezes, its model gives way to the
/// ragdoll of the playable character in use after `killTime`, and after `deathTime` the end screen
/// shows while the pause owner on `manageHUD` stops the game. Both timers run on scaled time.
///
/// Choices of ours:
/// - A playable number outside 1..16 or a missing ragdoll switches no ragdoll on; a missing pause owner
///   or screen is skipped. The model still hides and the screen still shows.
/// - A NaN health or stamina written from outside reads as 0 (dead, exhausted), never as full.
class PlayerStatus : public Component {
    CH_COMPONENT(PlayerStatus)
  public:
    static constexpr float kMax = 100.0f;          // health and stamina
    static constexpr float kStaminaDelay = 1.0f;   // s after spending before regeneration
    static constexpr float kStaminaRegen = 40.0f;  // stamina per second
    static constexpr int kRagdollCount = 16;       // one per playable character

    bool duringMission = false;  // scene value: the mission-failed screen instead of the died one
    float health = 100.0f;
    bool dead = false;
    float stamina = 100.0f;
    float staminaSet = 100.0f;  // the stamina last seen
    float staminaDelayTime = 0.0f;
    Ref<SceneObject> playerModel;
    Ref<SceneObject> playerRagdoll;  // not read
    Ref<SceneObject> manageHUD;      // carries `PauseGame`
    Ref<SceneObject> missionFailedCanvas, diedCanvas;
    float deathTime = 5.0f;  // s from death to the end screen
    float killTime = 0.1f;   // s from death to the ragdoll
    std::vector<Ref<SceneObject>> playableRagdolls = std::vector<Ref<SceneObject>>(kRagdollCount);

    void onFrame() override;

  private:
    void runStatus(float dt);
    void runDeath(float dt);
};

}  // namespace ch
