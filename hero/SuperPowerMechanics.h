#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class PlayerAttack;
class PlayerController;

/// The bought super powers, on the hero root: web shoot, super strength, super speed and flight. A
/// power is active exactly while the game state has it owned (1) and not switched off (1). Strength
/// and speed apply continuously, "Fly" toggles flight and the web-shoot clip's event fires the web
/// projectile.
///
/// Choices of ours:
/// - One "Fly" press toggles flight once: the frame runs the branch of the state it starts in. The
///   ends of flight by climbing and by a pole swing apply after the press, so flight switched on while
///   climbing ends in the same frame.
/// - A missing ground sensor reads as airborne (no web shoot, no speed effect).
class SuperPowerMechanics : public Component {
    CH_COMPONENT(SuperPowerMechanics)
  public:
    static constexpr float kWebShootForce = 1700.0f;  // N on the projectile for one step
    static constexpr float kSuperRunMultiple = 8.0f;  // of the running speed with super speed
    static constexpr float kRunMultiple = 1.5f;       // of the running speed without
    static constexpr float kFlightSpeed = 50.0f;      // m/s
    static constexpr float kStraightenTime = 0.5f;    // s the hero is set upright after flight

    bool webShootEnabled = false;
    bool superStrengthEnabled = false;
    bool superSpeedEnabled = false;
    bool flightEnabled = false;
    bool flightToggled = false;    // flight mode is on
    bool currentlyFlying = false;  // in flight mode with the stick pushed
    Ref<SceneObject> webSpawn;     // where the projectile leaves, and its direction
    Ref<SceneObject> webProjectilePrefab;
    Ref<SceneObject> webProjectileClone;  // the last projectile fired
    Ref<PlayerAttack> playerAttackScript;
    Ref<SceneObject> speedFX;
    Ref<SceneObject> playerCamera;
    float fixingRot = 0.5f;  // s
    Ref<SceneObject> gameManagerSave;

    void onFrame() override;
    bool onAnimationEvent(std::string_view method) override;
    /// Animation event: fires the web projectile.
    void Web_Shoot();

  private:
    void readPowers();
    void flight(PlayerController* controller, bool stickPushed);
    bool grounded() const;
};

}  // namespace ch
