#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class CameraController;

/// The dodge, on the hero root: "Defend" held on the ground and away from walls dashes the hero
/// toward the dodge point for a moment, with the dodge animation, the camera's rotation held and no
/// damage taken (the enemies skip their blows while `defending` is set). Runs in the physics step.
///
/// Choices of ours:
/// - A missing ground sensor reads as airborne (no dodge), a missing wall sensor as no wall.
class DefendMechanic : public Component {
    CH_COMPONENT(DefendMechanic)
  public:
    static constexpr float kDashTime = 1.1f;       // s of one dash
    static constexpr float kDashSpeed = 10.0f;     // m/s toward the dodge point
    static constexpr float kDodgeAnimTime = 0.2f;  // s the dodge animation is requested
    static constexpr float kSettleTime = 0.1f;     // s on clear ground before a new dodge

    Ref<SceneObject> secondaryGroundDetector;  // the hero's `GroundDetection`
    Ref<SceneObject> defendFollow;             // keeps the hero's pose between dodges
    Ref<SceneObject> wallDetector;             // carries `WallDetection`
    Ref<SceneObject> defendPoint;              // the dash's destination
    float defendTime = 0.0f;                   // s of dash left
    float playDefendAnim = 0.0f;               // s of dodge animation requests left
    bool defending = false;                    // the dash runs
    float allowDefendTime = 0.0f;              // s of settling left
    bool allowDefending = true;                // cleared during the web-drag pose
    Ref<CameraController> playerCameraScript;

    void onPhysicsStep() override;

  private:
    bool touchingWall() const;
    void dash(float dt);
};

}  // namespace ch
