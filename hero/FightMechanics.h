#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/present/AudioClip.h"

namespace ch {

class Animator;
class AudioSource;
class CameraController;
class GroundDetection;
class ParticleEffect;
class PlayerAttack;
class PlayerController;
class TrailEmitter;
class WebMechanics;

/// The hero's melee and sword combat, on the hero root. The two attack buttons open short attack
/// windows; while a window is open the fight clip is played every frame (our animator continues a state
/// that is already playing, so the clip runs on instead of restarting), and the clip's events land the
/// strikes on the attack hitbox (`PlayerAttack`) only while the window is still open.
///
/// Choices of ours:
/// - "On the ground" is the hero's ground sensor (`secondaryGroundDetectorScript`) for every step; a
///   missing sensor reads as airborne.
/// - A missing `PlayerStatus` refuses the sword (its stamina is unknown).
/// - Missing effects, trails, sounds and clips are skipped.
class FightMechanics : public Component {
    CH_COMPONENT(FightMechanics)
  public:
    static constexpr float kWindow = 0.27f;               // s of an attack window
    static constexpr float kAttackTime = 0.5f;            // s of lunge and enemy float per press
    static constexpr float kCamRotHold = 0.3f;            // s the camera stops turning after a press
    static constexpr float kSwordStaminaNeed = 20.0f;     // stamina that must be exceeded for the sword
    static constexpr float kSwordStaminaCost = 10.0f;     // stamina per sword strike
    static constexpr float kAttackMoveSpeed = 2.0f;       // m/s forward, side and back while attacking
    static constexpr float kFightJumpHold = 0.4f;         // s without lunge after "Jump" is let go
    static constexpr float kAirFightGravity = 15.0f;      // m/s^2 during an air attack
    static constexpr float kSkyFightTime = 0.8f;          // s of an air combo from its first attack
    static constexpr float kDraggedSkyFightTime = 1.89f;  // s of an air combo after a web drag

    bool fighting = false;       // melee attack window open
    float fightingTime = 0.0f;   // s left of the melee window
    bool swordFighting = false;  // sword attack window open
    float swordFightingTime = 0.0f;
    int fightMove = 1;  // only move set 1 has clips
    bool meleeAttackStarted = false;
    bool swordFightStarted = false;
    Ref<SceneObject> Player_Apply_Damage;  // the hitbox with `PlayerAttack`
    Ref<ParticleEffect> Left_Hand_Skill_Attack;
    Ref<ParticleEffect> Right_Hand_Skill_Attack;
    Ref<ParticleEffect> Left_Foot_Skill_Attack;
    Ref<ParticleEffect> Right_Foot_Skill_Attack;
    Ref<ParticleEffect> Sword_Skill_Attack;
    Ref<Animator> playerAnimator;
    bool allowFighting = true;   // cleared by the web drag
    bool allowFighting2 = true;  // false once an air combo has run out
    Ref<CameraController> playerCameraScript;
    float attacking = 0.0f;       // s left of the current attack
    float attackNoRotCam = 0.0f;  // s left of the camera hold
    Ref<GroundDetection> secondaryGroundDetectorScript;
    bool startSkyFightTime = false;
    float skyFightTime = 1.0f;
    bool setSkyFightTime = false;   // latch: the drag's air window was given
    bool setFinalFistOff = false;   // latch: the final fist was cleared for this drag
    bool turnOffFinalFist = false;  // latch: the final fist was cleared for this touchdown
    bool finalFistApplied = false;
    float allowFightJump = 0.0f;                             // s left without lunge
    Ref<SceneObject> displaySword1, swordMesh, playerModel;  // not read
    Ref<AudioSource> Hit_Sound;
    std::vector<std::shared_ptr<AudioClip>> Hit_Clips;
    Ref<AudioSource> missSound;
    std::vector<std::shared_ptr<AudioClip>> missClips;
    Ref<AudioSource> swordSound;
    std::shared_ptr<AudioClip> slashClip, lungeClip;
    Ref<AudioSource> moveSound;
    std::vector<std::shared_ptr<AudioClip>> moveClips;
    Ref<AudioSource> swordImpactSound;
    std::vector<std::shared_ptr<AudioClip>> swordImpactClip;
    Ref<TrailEmitter> leftFistCombatTrail, rightFistCombatTrail, leftFootCombatTrail, rightFootCombatTrail;

    void onFrame() override;
    bool onAnimationEvent(std::string_view method) override;

    // Animation events of the fight clips.
    void Attack_Stop();
    void Apply_Left_Fist();
    void Apply_Right_Fist();
    void Apply_Final_Fist();
    void Apply_Left_Kick();
    void Apply_Right_Kick();
    void Apply_Double_Kick();
    void Apply_Sword();
    void LeftFistTrail();
    void RightFistTrail();
    void LeftFootTrail();
    void RightFootTrail();
    void DoubleFootTrail();
    void SwordSwayLeft();
    void SwordSwayRight();
    void PlayMissSound();
    void PlaySlashSound();
    void PlayLungeSound();
    void PlayMoveSound();

  private:
    void readInput(bool onGround);
    void move(bool onGround, WebMechanics* web, PlayerController* controller);
    void playMoves(bool onGround, const WebMechanics* web);
    bool landing() const;
    bool dodging() const;
    bool grounded() const;
    PlayerAttack* hitbox() const;
    /// Sets the strike flag and, on a touched enemy, plays the effect and a hit sound; false outside the
    /// melee window.
    bool strike(bool PlayerAttack::*flag, const Ref<ParticleEffect>& effect);
    void setTrails(bool leftFist, bool rightFist, bool leftFoot, bool rightFoot);
    void setFightBools(bool fight, bool sword);
};

}  // namespace ch
