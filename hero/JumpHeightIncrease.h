#pragma once

#include "platform/core/Component.h"

namespace ch {

class Animator;
class PlayerController;
class WebMechanics;

/// The charged first jump, on the hero root. Holding "Jump" on the ground raises the first jump's
/// height and the jump's air speed; after a short hold the hero crouches in the hold pose and stands
/// still. The charge is dropped a moment after take-off. It also turns the long fall into a skydive
/// and lets the run button work only on the ground.
///
/// Choices of ours:
/// - A hold that ends on the ground (the controller refused the jump, or the hero never left) lifts
///   the movement veto at once, so the hero can walk again; the charged height stays for the next jump.
/// - An empty jump list is left alone.
class JumpHeightIncrease : public Component {
    CH_COMPONENT(JumpHeightIncrease)
  public:
    static constexpr float kBaseJumpHeight = 12.0f;  // m/s of the first jump uncharged
    static constexpr float kMaxJumpHeight = 27.0f;   // m/s of the first jump fully charged
    static constexpr float kChargeRate = 9.0f;       // m/s per second of holding
    static constexpr float kBaseAirSpeed = 7.0f;     // m/s of the air speed uncharged
    static constexpr float kMaxAirSpeed = 12.0f;     // m/s fully charged
    static constexpr float kAirSpeedRate = 3.0f;     // m/s per second of holding
    static constexpr float kHoldPoseDelay = 0.2f;    // s of holding before the hold pose
    static constexpr float kLetGoDelay = 0.3f;       // s after take-off the charge lasts
    static constexpr float kGaugeThreshold = 14.0f;  // m/s of the first jump the gauge starts from
    static constexpr float kGaugeSmoothTime = 0.1f;  // s
    static constexpr float kSkydiveWait = 0.7f;      // s of falling before the skydive

    float Let_Go_Time = 0.0f;
    bool Play_Hold_Anim = false;
    float Hold_Time = 0.0f;
    float Falling_Time = 1.0f;
    bool Play_Skydive_Anim = false;
    bool Set_Sprint_On = false;
    bool Set_Sprint_Off = false;
    float currentJumpHeight = 12.0f;
    float currentJumpHeightV = 0.0f;
    float currentJumpHeight_Smooth = 12.0f;  // the jump gauge's value

    void onFrame() override;

  private:
    void charge(PlayerController& controller, WebMechanics* web, Animator* animator, bool grounded);
    void skydive(Animator* animator);
    void runButton(PlayerController& controller, bool grounded);
};

}  // namespace ch
