#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class AudioSource;
class BloodFX;
class GroundDetection;
class ParticleEffect;

/// The hero's attack hitbox: a trigger child of the hero tagged "PlayerAttack". The fight clips' events
/// raise its strike flags (through `FightMechanics`); enemies and pedestrians in the box read them, with
/// `fxPlaying` and `meleeDamage`, to take one hit per strike.
///
/// Choices of ours:
/// - A strike flag's time is set back to 0.4 s as the flag clears, so the first strike of each kind
///   lives its initial 0.3 s and every later one 0.4 s.
/// - With no enemy held the effects are allowed again and the hit sound unmuted, so the effects come
///   back 0.3 s after leaving a guarding boss rather than only at the next ordinary enemy.
/// - A missing ground sensor reads as airborne (the air damage).
class PlayerAttack : public Component {
    CH_COMPONENT(PlayerAttack)
  public:
    static constexpr float kEnemyHold = 0.3f;        // s an enemy stays touched after its last contact
    static constexpr float kStrikeTime = 0.4f;       // s a strike flag lives (0.3 for the first of each)
    static constexpr float kSwordStrikeTime = 0.2f;  // s the sword flag lives after the first strike
    static constexpr float kBloodTime = 0.5f;        // s a blood effect shows
    static constexpr float kFxRendererHold = 0.3f;   // s before the effects show again
    static constexpr float kGroundDamage = 14.0f;
    static constexpr float kAirDamage = 16.7f;
    static constexpr float kSuperDamage = 30.0f;

    bool touchingEnemy = false;
    bool touchingPed = false;
    Ref<SceneObject> enemyTouched;
    Ref<GroundDetection> secondaryGroundDetector;
    float meleeDamage = 10.0f;
    bool meleeAttacking = false;
    bool swordSwayLeft = false;
    bool swordFighting = false;
    bool fxPlaying = false;
    float enemyTouchTime = 0.0f;
    bool superStrength = false;
    float leftFistTime = 0.3f, rightFistTime = 0.3f, leftKickTime = 0.3f, rightKickTime = 0.3f;
    float swordFightTime = 0.3f;
    bool leftFist = false, rightFist = false, leftKick = false, rightKick = false;
    Ref<ParticleEffect> leftFistFX, rightFistFX, leftKickFX, rightKickFX, swordFX;
    bool playBloodFXLeft = false, playBloodFXRight = false;
    Ref<BloodFX> bloodFXLeft, bloodFXRight;
    float allowFXTime = 0.0f;
    Ref<AudioSource> hitSound;
    bool allowFXRenderer = true;

    void onTriggerStay(Collider& other) override;
    void onTriggerLeave(Collider& other) override;
    void onFrame() override;

  private:
    void runStrike(bool& flag, float& time);
    void runSword();
    void runRenderers();
    void setRenderers(bool on);
};

}  // namespace ch
