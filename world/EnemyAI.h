#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace ch {

class Animator;
class AudioClip;
class BossHealthBarDisplay;
class AudioSource;
class CharacterBody;
class EnemyTouch;
class Material;
class PlayerAttack;
class PlayerDetection;
class Renderer;
class RigidBody;
class SceneObject;
class WorldText;

/// An enemy criminal or boss. It chases the hero, circles him with random strafes and pauses, runs a
/// timed attack cycle whose `DamagePlayer` event hurts him, takes his strikes and his web, turns into
/// a ragdoll copy and gets up again, dies, pays its coins and is removed with its body.
///
/// Each frame, in order: ragdoll (which runs the controller while the enemy is not a ragdoll), health,
/// death, chase and circle, fall animation, final-fist slam, web.
///
/// Choices of ours:
/// - The final fist slams only the hero's web-drag target, as it ragdolls only that one.
/// - A missing hero ground sensor reads as ground, so enemies of a hero without a web rig still walk.
/// - The body moves only by finite velocities; facing a hero at the enemy's own spot keeps the yaw.
class EnemyAI : public Component {
    CH_COMPONENT(EnemyAI)
  public:
    static constexpr float kSpeed = 5.0f;             // m/s per unit of move request
    static constexpr float kChaseDistance = 10.0f;    // m at and beyond which the enemy runs at the hero
    static constexpr float kKnockBack = -0.4f;        // forward move request while knocked back
    static constexpr float kStrafe = 0.15f;           // move request of the strafes and the back step
    static constexpr float kStrikeTime = 1.0f;        // s of the strike phase of the attack cycle
    static constexpr float kDamage = 15.0f;           // hero health per landed strike
    static constexpr float kHitKnockBack = 0.2f;      // s of knock-back after a hit
    static constexpr float kHitWindow = 0.9f;         // s a hit keeps an ordinary enemy from attacking
    static constexpr float kInjuredTime = 1.2f;       // s a hit stops the enemy
    static constexpr float kSwordWindow = 3.0f;       // s of a boss's hit window opened by the sword
    static constexpr float kWebDrain = 4.0f;          // health per second while webbed
    static constexpr float kSlamForce = -13000.0f;    // N along the copy's up at the final fist
    static constexpr float kThrowForce = -5000.0f;    // N along the copy's forward at death
    static constexpr float kBossMaxHealth = 1000.0f;  // health points
    static constexpr float kMaxHealth = 100.0f;       // health points
    static constexpr float kFullBand = 70.0f;         // health points from which the bar is full-coloured
    static constexpr float kMediumBand = 30.0f;       // health points from which it is medium-coloured
    static constexpr float kStartRise = 2.0f;         // m/s up on the first frame
    static constexpr float kStartGravity = 20.0f;     // m/s² until `beginGravity`
    static constexpr float kFallGravity = 7.0f;       // m/s² afterwards
    static constexpr float kAirFightGravity = 1.0f;   // m/s² while the hero attacks in the air
    static constexpr float kResetIdle = 4.0f;         // s of circle pause after the web or a ragdoll
    static constexpr float kDragCoolOff = 2.0f;       // s without attacks after the web or a ragdoll
    static constexpr float kCircleDelay = 0.5f;       // s the circle manoeuvre timer is held at 0 then
    static constexpr float kWebbedTime = 6.0f;        // s the web holds
    static constexpr float kRagdollTime = 3.0f;       // s a live ragdoll lasts
    static constexpr float kAttackFade = 0.1f;        // fraction of the attack state's length
    static constexpr float kWebbedFade = 0.1f;        // fraction of the webbed state's length
    static constexpr float kGetUpFade = 0.03f;        // fraction of the get-up state's length

    float health = 100.0f;
    bool isRagdoll = false;
    bool dead = false;
    int coinsGiven = 15;
    bool webbed = false;
    bool isBoss = false;
    std::string bossName = "Rebel";
    Ref<CharacterBody> controller;
    Vector3 movDir{};
    float gravity = kStartGravity;
    Vector3 movDir2{};
    bool allowAIMovement = true;
    bool fightingPlayer = false;
    bool lookAtPlayer = true;
    bool moveForward = false;
    bool allowMove = true, allowMove2 = true, allowMove3 = true;
    bool allowPlayerLookAt = true;
    bool hitEnemy = false, hitEnemy2 = false;
    int hitAnim = 0;
    float beingHit = 0.0f;
    float takingHits = 0.0f;  // s of the open hit window
    bool allowTakingHits = true;
    Ref<SceneObject> playerController;
    Ref<SceneObject> healthBarObject;
    Ref<SceneObject> enemyHealthPart;
    Ref<Renderer> enemyHealthMesh;
    std::shared_ptr<Material> healthFullMat, healthMediumMat, healthBadMat;
    Ref<SceneObject> healthPos;
    bool playKnockOutFX = false;
    Ref<SceneObject> knockOutFX;
    Ref<AudioSource> knockOutSound;
    std::vector<std::shared_ptr<AudioClip>> knockOutClips;
    Ref<SceneObject> enemyShadow;
    Ref<SceneObject> enemyShadow_Initial;
    Ref<SceneObject> enemyCollision;
    Ref<SceneObject> ragdollTouched;
    Ref<AudioSource> screamSound;
    std::vector<std::shared_ptr<AudioClip>> screamClips;
    Ref<SceneObject> fightSign;
    bool touchingEnemyFight = false;
    bool decideToRevert = false;
    bool playingAttackAnim = false;
    RoutineId startAttackPlayerTime = 0;
    bool setAttackPlayerTime = false;
    bool attacking = false;
    int whichAttackAnim = 0;
    bool playAttackAnim = false;
    bool revertDuringHits = false;
    float injuredTime = 0.0f;
    float playerDistance = 0.0f;
    bool hitsTaken = false;
    Ref<PlayerDetection> playerDetectorScript;
    float dragCoolOffTime = 0.0f;
    float resetRunTowardsPlayerTime = 0.0f;
    Ref<SceneObject> coinsAddedObject;
    Ref<EnemyTouch> enemyTouchScript;
    Ref<SceneObject> playerAirSpot;
    float beingAirFought = 0.0f;
    Ref<SceneObject> secondaryEnemyGroundDetector;
    bool pushEnemyDown = false;
    float beginGravityTime = 0.0f;
    bool beginGravity = false;
    float beginGroundTime = 0.3f;
    float ragdollTime = kRagdollTime;
    bool playWebbedAnim = false;
    float webbedTime = kWebbedTime;
    bool setFighting = false;
    bool setBossBar = false, disableBossBar = false;
    Ref<WorldText> coinsText;
    bool setAttackWaitTime = false;
    float attackWaitTime = 0.4f;
    Ref<SceneObject> enemyModel;
    Ref<SceneObject> enemyRagdollPrefab;
    Ref<SceneObject> enemyRagdollClone;
    Ref<SceneObject> webFX;
    bool setEnemyNormal = false, setEnemyRagdoll = false, wasRagdoll = false, pushRagdoll = false;
    int whichDirection = 0;
    float idleDirTime = 0.0f;
    float runTowardsPlayerTime = 0.0f;
    bool setDirection = false;
    bool setIdleDirTime = false;
    float xMove = 0.0f, zMove = 0.0f;
    bool setMoveDirection = false;
    bool setMoveStop = false;

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerLeave(Collider& other) override;
    bool onAnimationEvent(std::string_view method) override;

    /// The attack clips' event: 15 off the hero's health when he is in the hit sensor and not dodging.
    void DamagePlayer();
    /// The root bone of the live ragdoll copy (its first child), if any.
    Transform* ragdollRoot() const;

  private:
    void runRagdoll(float dt);
    void runController(float dt);
    void moveBody(float dt);
    void trackHero(float dt);
    void runHitTimers(float dt);
    void runAttackDecision();
    void playRequestedAttack();
    void runAirFight();
    void circle(float dt);
    void meetStrike(const PlayerAttack& hitbox);
    void knockOut();
    bool isHerosDragTarget() const;
    /// The boss display on the in-game canvas, looked up again while it is missing.
    BossHealthBarDisplay* bossBar();
    void runHealth();
    void runDead();
    void runRandomizedMovement(float dt);
    void runSkyAnimation(float dt);
    void runAfterFinalFist();
    void runBeingWebbed(float dt);

    Routine attackPlayerTime();
    void stopAttackCycle();
    void revertToChase();
    /// What the ragdoll and the web both reset when they take the enemy out of the fight.
    void resetFight();
    void facePlayer(float dt);
    void drawManoeuvre();
    void applyManoeuvre();
    void takeHit(const PlayerAttack& hitbox, float bossWindow);
    void enterRagdoll();
    /// The shadow under the ragdoll's root bone, at the enemy's own height.
    void followWithShadow();
    void getUp();

    Animator* animator() const;
    SceneObject* heroGroundSensor() const;
    bool heroGrounded() const;
    bool enemyGrounded() const;
    bool touchingCriminal() const;
    RigidBody* rootBody() const;
    void setAnimBool(const char* name, bool on);
    void setMoveFlags(bool run, bool left, bool right, bool back);
    void show(const Ref<SceneObject>& o, bool on);

    Ref<BossHealthBarDisplay> bossBar_;
};

}  // namespace ch
