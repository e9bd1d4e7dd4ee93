/*
 * Drives one enemy through chase, circling, attack, hits, web, ragdoll and death, using flags and
 * countdown timers shared by the frame steps and the trigger callbacks. A frame first runs either
 * the ragdoll or the character body, then health and death, then chooses the movement and handles
 * the web. That movement is a request in `xMove` and `zMove`, which the body turns into velocity
 * on a later grounded frame. The attack is a routine that sleeps between its phases; its handle is
 * kept so that a hit, a web or a ragdoll can stop it.
 */
#include "world/EnemyAI.h"

#include <algorithm>
#include <cmath>

#include "contract/EnemyNames.h"
#include "contract/Layers.h"
#include "contract/ObjectNames.h"
#include "contract/SceneFlowNames.h"
#include "contract/Tags.h"
#include "game_state/BossHealthBarDisplay.h"
#include "game_state/GameManager.h"
#include "hero/DefendMechanic.h"
#include "hero/DragEnemyDetection.h"
#include "hero/FightMechanics.h"
#include "hero/GroundDetection.h"
#include "hero/PlayerAttack.h"
#include "hero/PlayerStatus.h"
#include "hero/RandomClip.h"
#include "hero/SimpleGroundDetection.h"
#include "hero/WebDragMechanic.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/present/Renderer.h"
#include "platform/present/WorldText.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UIText.h"
#include "world/EnemyRagdoll.h"
#include "world/EnemyTouch.h"
#include "world/PlayerDetection.h"

namespace ch {

namespace {

// The timer is not clamped: 0.01 less a step of 0.016 ends at -0.006. Test it with `> 0` or `<=
// 0`, not for equality with zero.
void countDown(float& timer, float dt) {
    timer -= dt;
}

}  // namespace

// ---- helpers -------------------------------------------------------------------------------------

Animator* EnemyAI::animator() const {
    return object().getComponent<Animator>();
}

void EnemyAI::setAnimBool(const char* name, bool on) {
    if (Animator* a = animator()) a->setBool(name, on);
}

void EnemyAI::setMoveFlags(bool run, bool left, bool right, bool back) {
    setAnimBool(EnemyNames::Run, run);
    setAnimBool(EnemyNames::StrafeLeft, left);
    setAnimBool(EnemyNames::StrafeRight, right);
    setAnimBool(EnemyNames::WalkBackwards, back);
}

// A null reference is skipped, so callers can pass optional parts unchecked.
void EnemyAI::show(const Ref<SceneObject>& o, bool on) {
    if (SceneObject* s = o.get()) s->setActive(on);
}

SceneObject* EnemyAI::heroGroundSensor() const {
    const SceneObject* hero = playerController.get();
    const WebDragMechanic* drag = hero ? hero->getComponent<WebDragMechanic>() : nullptr;
    return drag ? drag->secondaryGroundDetector.get() : nullptr;
}

// A missing hero or sensor counts as grounded, which keeps the enemy in its normal ground
// behaviour. enemyGrounded has the opposite default: without a sensor it answers false.
bool EnemyAI::heroGrounded() const {
    const SceneObject* sensor = heroGroundSensor();
    return !sensor || GroundDetection::reportsGround(sensor);
}

bool EnemyAI::enemyGrounded() const {
    const SceneObject* sensor = secondaryEnemyGroundDetector.get();
    const SimpleGroundDetection* g = sensor ? sensor->getComponent<SimpleGroundDetection>() : nullptr;
    return g && g->isGrounded;
}

bool EnemyAI::touchingCriminal() const {
    const EnemyTouch* touch = enemyTouchScript.get();
    return touch && touch->touching;
}

// The first child of the spawned ragdoll copy is taken as its root; the forces, the shadow and the
// get-up position all depend on it. Null while there is no copy.
Transform* EnemyAI::ragdollRoot() const {
    SceneObject* copy = enemyRagdollClone.get();
    return copy ? copy->transform().child(0) : nullptr;
}

RigidBody* EnemyAI::rootBody() const {
    Transform* root = ragdollRoot();
    return root ? root->object().getComponent<RigidBody>() : nullptr;
}

// ---- frame ---------------------------------------------------------------------------------------

void EnemyAI::onStart() {
    controller = object().getComponent<CharacterBody>();
    movDir.y = kStartRise;
    if (WorldText* label = coinsText.get()) label->text = "+" + std::to_string(coinsGiven);
}

void EnemyAI::onFrame() {
    const float dt = world().deltaTime();
    // Order matters here. runHealth clamps before runDead tests for zero, and runDead hides the
    // health bar that runRagdoll has just shown. Damage from the web comes last and is judged in
    // the next frame.
    runRagdoll(dt);
    runHealth();
    runDead();
    runRandomizedMovement(dt);
    runSkyAnimation(dt);
    runAfterFinalFist();
    runBeingWebbed(dt);
}

// Turns about the vertical axis only: the height difference is dropped before the look rotation,
// and pitch and roll are cleared at the end even when no turn was made. The length test skips a
// hero straight above or below, where no direction is left.
void EnemyAI::facePlayer(float dt) {
    const SceneObject* hero = playerController.get();
    if (!hero) return;
    if (lookAtPlayer) {
        if (beingAirFought > 0.0f) {
            countDown(beingAirFought, dt);
        } else {
            Vector3 to = hero->transform().position() - transform().position();
            to.y = 0.0f;
            if (to.isFinite() && to.magnitude() > 1e-4f)
                transform().setRotation(Quaternion::LookRotation(to));
        }
    }
    const Vector3 e = transform().eulerAngles();
    transform().setEulerAngles({0.0f, e.y, 0.0f});
}

void EnemyAI::revertToChase() {
    allowMove = allowPlayerLookAt = lookAtPlayer = moveForward = true;
    attacking = false;
    show(healthBarObject, true);
    show(fightSign, false);
}

// Zero stands for no running routine; attackPlayerTime sets it on reaching its end, so a finished
// routine is not stopped again. Stopping resets none of the flags the routine has set: that is up
// to the caller.
void EnemyAI::stopAttackCycle() {
    if (startAttackPlayerTime != 0) stopRoutine(startAttackPlayerTime);
    startAttackPlayerTime = 0;
}

// Stands and faces the hero for `attackWaitTime`, then asks for an attack animation and waits out
// the strike. `attacking` stays set throughout, which keeps runAttackDecision from stopping the
// routine when the contact is lost halfway. The animation is only requested here;
// playRequestedAttack starts it from the frame step.
Routine EnemyAI::attackPlayerTime() {
    allowMove = false;
    attacking = true;
    allowPlayerLookAt = lookAtPlayer = true;
    moveForward = false;
    co_await seconds(attackWaitTime);
    show(healthBarObject, false);
    show(fightSign, true);
    playAttackAnim = true;
    playingAttackAnim = true;
    co_await seconds(kStrikeTime);
    show(fightSign, false);
    decideToRevert = true;
    playingAttackAnim = false;
    // Lets the next hit on a boss open a hit window again; takeHit had closed that after the last
    // one.
    allowTakingHits = true;
    startAttackPlayerTime = 0;
}

void EnemyAI::runController(float dt) {
    // The body moves first, on the flags and requests left by the previous frame and the trigger
    // contacts. What the steps below decide reaches it one frame later.
    moveBody(dt);
    // Knock-back timer.
    if (beingHit > 0.0f) {
        hitsTaken = true;
        countDown(beingHit, dt);
    } else {
        hitsTaken = false;
    }
    // The later step wins: trackHero sets `moveForward` for a fighting enemy in each frame, and
    // runAttackDecision may then clear it to hold the enemy in place.
    trackHero(dt);
    runHitTimers(dt);
    runAttackDecision();
    playRequestedAttack();
    runAirFight();
    if (beginGravityTime > 0.0f)
        countDown(beginGravityTime, dt);
    else
        beginGravity = true;
}

// Keeps two velocities: `movDir` while the enemy steers itself, `movDir2` while it may not, as
// when webbed or when the hero is in the air. On the ground the chosen one is rebuilt from a local
// direction, where z is the enemy's facing, and turned into world space. In the air only gravity
// changes it.
void EnemyAI::moveBody(float dt) {
    CharacterBody* body = controller.get();
    if (body && body->isGrounded()) {
        if (allowAIMovement) {
            movDir.x = xMove;
            movDir.z = zMove;
        } else {
            movDir2 = {0.0f, 0.0f, beingHit > 0.0f ? kKnockBack : 0.0f};
            movDir.x = movDir.z = 0.0f;
        }
        // Fall speed restarts from zero on a grounded frame, so it does not build up while the
        // enemy stands; the gravity step below then adds one frame's worth.
        movDir.y = 0.0f;
        // The request for the next frame: this frame's velocity is already taken, so a stop lands a
        // frame late.
        if (beingHit > 0.0f) {
            xMove = 0.0f;
            zMove = kKnockBack;
        } else if (!allowMove || !allowMove2 || !allowMove3 || !moveForward) {
            xMove = zMove = 0.0f;
            setAnimBool(EnemyNames::Run, false);
        }
        Vector3& active = allowAIMovement ? movDir : movDir2;
        active = transform().transformDirection(active) * kSpeed;
    }
    // In the air the horizontal velocity of the last grounded frame carries on.
    Vector3& active = allowAIMovement ? movDir : movDir2;
    active.y -= gravity * dt;
    // One bad number would otherwise stay in the velocity, since airborne frames build on the old
    // value.
    if (!active.isFinite()) active = Vector3{};
    if (body) body->move(active * dt);
}

// The hero is looked up by name until found, and facing starts in the frame after that. A webbed
// enemy has `fightingPlayer` off, so it needs its own call to keep facing the hero.
void EnemyAI::trackHero(float dt) {
    if (!playerController) {
        playerController = world().find(ObjectNames::Hero);
    } else if (fightingPlayer) {
        facePlayer(dt);
        moveForward = true;
    } else {
        moveForward = false;
        if (webbed) facePlayer(dt);
    }
}

// `allowMove2` belongs to the injury timer alone, so its end cannot release a stop that an attack
// holds through `allowMove`. Likewise the end of a hit window restores `lookAtPlayer` only if
// `allowPlayerLookAt` permits it.
void EnemyAI::runHitTimers(float dt) {
    if (injuredTime > 0.0f) {
        allowMove2 = false;
        countDown(injuredTime, dt);
    } else {
        allowMove2 = true;
    }
    if (takingHits > 0.0f) {
        lookAtPlayer = false;
        countDown(takingHits, dt);
    } else if (allowPlayerLookAt) {
        lookAtPlayer = true;
    }
}

// A hit window comes before everything else: it drops the running attack and skips the rest until
// it is over. Otherwise contact with the fight zone starts an attack, and a finished attack leads
// back to the chase once contact and animation have ended.
void EnemyAI::runAttackDecision() {
    if (takingHits > 0.0f) {
        // A hit window interrupts the attack once, at its start.
        if (!revertDuringHits) {
            revertToChase();
            decideToRevert = false;
            stopAttackCycle();
            revertDuringHits = true;
        }
        return;
    }
    revertDuringHits = false;
    if (decideToRevert) {
        if (touchingEnemyFight || playingAttackAnim) {
            attacking = true;
            allowMove = allowPlayerLookAt = lookAtPlayer = moveForward = false;
        } else {
            revertToChase();
            decideToRevert = false;
        }
    }
    if (touchingEnemyFight) {
        // The latch makes a lasting contact start one routine instead of a new one in each frame.
        // It is re-armed below, in a frame without contact and without an attack.
        if (!setAttackPlayerTime) {
            if (fightingPlayer) {
                stopAttackCycle();
                startAttackPlayerTime = startRoutine(attackPlayerTime());
            }
            setAttackPlayerTime = true;
        }
        decideToRevert = false;
    } else if (!attacking) {
        stopAttackCycle();
        setAttackPlayerTime = false;
    }
}

void EnemyAI::playRequestedAttack() {
    if (!playAttackAnim) return;
    whichAttackAnim = world().random().range(0, 3);
    // The clamp keeps the index within 0 to 3 whatever the draw returns.
    if (Animator* a = animator())
        a->crossFade(EnemyNames::Attack[std::clamp(whichAttackAnim, 0, 3)], kAttackFade);
    playAttackAnim = false;
}

// Sets gravity and the right to steer for the next moveBody, and the distance that
// runRandomizedMovement reads later in this frame. With the hero on the ground the enemy steers
// itself unless webbed. With the hero in the air it does not, and while the hero is attacking
// there it gets the air-fight gravity instead of the fall gravity.
void EnemyAI::runAirFight() {
    const SceneObject* hero = playerController.get();
    playerDistance = hero ? Vector3::Distance(transform().position(), hero->transform().position()) : 0.0f;
    if (!hero) return;
    const float fallGravity = beginGravity ? kFallGravity : kStartGravity;
    if (heroGrounded()) {
        allowAIMovement = !webbed;
        gravity = fallGravity;
        return;
    }
    allowAIMovement = false;
    const FightMechanics* fight = hero->getComponent<FightMechanics>();
    if (!fight || fight->attacking <= 0.0f) {
        gravity = fallGravity;
        return;
    }
    gravity = kAirFightGravity;
    if (fight->finalFistApplied && isHerosDragTarget()) {
        isRagdoll = true;
        if (RigidBody* root = rootBody()) root->setKinematic(false);
    }
}

bool EnemyAI::isHerosDragTarget() const {
    const SceneObject* hero = playerController.get();
    const WebDragMechanic* drag = hero ? hero->getComponent<WebDragMechanic>() : nullptr;
    const DragEnemyDetection* sensor = drag ? drag->dragEnemyDetector.get() : nullptr;
    return sensor && sensor->enemyDetected == &object();
}

// ---- attacks -------------------------------------------------------------------------------------

bool EnemyAI::onAnimationEvent(std::string_view method) {
    if (method != EnemyNames::DamagePlayer) return false;
    DamagePlayer();
    return true;
}

// Called by the attack animation at the moment of the blow, so the hero is hurt only if still
// inside the sensor then and not defending.
void EnemyAI::DamagePlayer() {
    const PlayerDetection* sensor = playerDetectorScript.get();
    SceneObject* hero = playerController.get();
    if (sensor && sensor->playerDetected && hero) {
        const DefendMechanic* defend = hero->getComponent<DefendMechanic>();
        if (PlayerStatus* status = hero->getComponent<PlayerStatus>();
            status && !(defend && defend->defending))
            status->health -= kDamage;
    }
    // The first blow, landed or not, ends a boss's waiting: its later attacks start without the
    // pause. Other enemies keep their `attackWaitTime`.
    if (!setAttackWaitTime) {
        if (isBoss) attackWaitTime = 0.0f;
        setAttackWaitTime = true;
    }
}

// ---- chase and circle ----------------------------------------------------------------------------

void EnemyAI::drawManoeuvre() {
    Random& r = world().random();
    // 1 and 2 are the sidesteps, 3 is the step back, and 0 or any other value walks at the hero.
    // The times are in seconds, with the longest for the approach.
    whichDirection = r.range(0, 4);
    switch (whichDirection) {
        case 1:
        case 2:
            runTowardsPlayerTime = static_cast<float>(r.range(2, 3));
            break;
        case 3:
            runTowardsPlayerTime = static_cast<float>(r.range(1, 2));
            break;
        default:
            runTowardsPlayerTime = static_cast<float>(r.range(4, 7));
            break;
    }
    setDirection = true;
}

void EnemyAI::applyManoeuvre() {
    switch (whichDirection) {
        case 1:
            xMove = kStrafe;
            zMove = 0.0f;
            setMoveFlags(false, false, true, false);
            break;
        case 2:
            xMove = -kStrafe;
            zMove = 0.0f;
            setMoveFlags(false, true, false, false);
            break;
        case 3:
            xMove = 0.0f;
            zMove = -kStrafe;
            setMoveFlags(false, false, false, true);
            break;
        default:
            xMove = 0.0f;
            zMove = 1.0f;
            setMoveFlags(!touchingCriminal(), false, false, false);
            break;
    }
}

// Alternates manoeuvre and pause. With direction 1, a time of 2 and an idle time of 3, the enemy
// strafes right for 2 s, stands for 3 s and then draws again. Direction and animation flags are
// applied once per manoeuvre; the pause clears that latch for the next one.
void EnemyAI::circle(float dt) {
    if (!setDirection) {
        drawManoeuvre();
    } else if (runTowardsPlayerTime > 0.0f) {
        countDown(runTowardsPlayerTime, dt);
        if (!setIdleDirTime) {
            idleDirTime = static_cast<float>(world().random().range(2, 3));
            setIdleDirTime = true;
        }
        if (!setMoveDirection) {
            applyManoeuvre();
            setMoveDirection = true;
        }
    } else {
        setMoveDirection = setIdleDirTime = false;
        if (idleDirTime > 0.0f) {
            // A knock-back keeps its push through the pause.
            if (!hitsTaken) xMove = zMove = 0.0f;
            setMoveFlags(false, false, false, false);
            countDown(idleDirTime, dt);
        } else {
            setMoveStop = false;
            drawManoeuvre();
        }
    }
}

void EnemyAI::runRandomizedMovement(float dt) {
    if (!allowAIMovement) {
        xMove = zMove = 0.0f;
        setMoveFlags(false, false, false, false);
        return;
    }
    if (moveForward && fightingPlayer) {
        if (playerDistance >= kChaseDistance) {
            xMove = 0.0f;
            zMove = 1.0f;
            setMoveFlags(!touchingCriminal(), false, false, false);
        } else {
            circle(dt);
        }
    }
    // Repeated in each steering frame because a manoeuvre sets its flags once, while contact with
    // another enemy can begin or end during it. The exact comparison works because the forward
    // request is assigned as 1.0f and not computed.
    if (touchingCriminal())
        setAnimBool(EnemyNames::Run, false);
    else if (zMove == 1.0f)
        setAnimBool(EnemyNames::Run, true);
}

// The fall animation needs both enemy and hero off the ground, and is held back until
// `beginGroundTime` has run out.
void EnemyAI::runSkyAnimation(float dt) {
    if (beginGroundTime > 0.0f) {
        setAnimBool(EnemyNames::Fall, false);
        countDown(beginGroundTime, dt);
    } else if (enemyGrounded() || heroGrounded()) {
        setAnimBool(EnemyNames::Fall, false);
    } else {
        setAnimBool(EnemyNames::Fall, true);
        if (Animator* a = animator()) a->play(EnemyNames::Falling);
    }
    if (!playerController) return;
    // The enemy's ground sensor is active only while the hero is in the air. Otherwise it is
    // switched off and its result is set to true by hand, so enemyGrounded does not go on
    // reporting an old false.
    if (SceneObject* sensor = secondaryEnemyGroundDetector.get()) {
        const bool heroUp = !heroGrounded();
        sensor->setActive(heroUp);
        if (!heroUp)
            if (auto* g = sensor->getComponent<SimpleGroundDetection>()) g->isGrounded = true;
    }
}

// ---- hits and the web ----------------------------------------------------------------------------

void EnemyAI::takeHit(const PlayerAttack& hitbox, float bossWindow) {
    // Knock-back and injury apply to any hit, damage not. An ordinary enemy loses health each time
    // and has its window renewed. A boss loses health only inside a window, which a hit opens if
    // `allowTakingHits` is set: with a window of 4 s, a second hit after 2 s counts, one after 5 s
    // stops at the check below unless a completed attack has re-armed it.
    beingHit = kHitKnockBack;
    if (allowTakingHits) {
        if (isBoss) {
            takingHits = bossWindow;
            allowTakingHits = false;
        } else {
            takingHits = kHitWindow;
        }
    }
    injuredTime = kInjuredTime;
    hitAnim = world().random().range(0, 5);
    if (isBoss && takingHits <= 0.0f) return;
    // A webbed or airborne enemy keeps its current animation; only the health bar shows the hit.
    if (!webbed && enemyGrounded())
        if (Animator* a = animator()) a->play(EnemyNames::EnemyHit[std::clamp(hitAnim, 0, 5)], -1, 0.0f);
    if (SceneObject* bar = healthBarObject.get())
        if (Animator* a = bar->getComponent<Animator>()) a->play(EnemyNames::EnemyHealthBar_Hit, -1, 0.0f);
    health -= hitbox.meleeDamage;
}

// Runs again and again while the hitbox overlaps the enemy, so a latch makes one strike count
// once. Melee and sword have separate latches and hit windows.
void EnemyAI::meetStrike(const PlayerAttack& hitbox) {
    // The one-hit latches re-arm only in a contact with the strike over.
    if (!hitbox.touchingEnemy || !hitbox.fxPlaying) {
        hitEnemy = hitEnemy2 = false;
    } else if (hitbox.meleeAttacking && !hitEnemy) {
        takeHit(hitbox, static_cast<float>(world().random().range(4, 5)));
        hitEnemy = true;
    } else if (!hitbox.meleeAttacking && hitbox.swordFighting && !hitEnemy2) {
        takeHit(hitbox, kSwordWindow);
        hitEnemy2 = true;
    }
}

void EnemyAI::onTriggerEnter(Collider& other) {
    if (other.object().layer() != Layers::Ragdoll) return;
    // From the first contact on, ragdoll parts no longer collide with this enemy's body, so a
    // fallen enemy does not block its way.
    if (const Collider* own = controller.get()) world().physics().ignoreCollision(*own, other);
}

void EnemyAI::onTriggerStay(Collider& other) {
    SceneObject& o = other.object();
    if (!isRagdoll) {
        if (o.compareTag(Tags::PlayerAttack))
            if (const PlayerAttack* hitbox = o.getComponent<PlayerAttack>()) meetStrike(*hitbox);
        show(enemyShadow, enemyGrounded());
    } else if (playerController) {
        show(enemyShadow, heroGrounded());
    }
    // Reported as no contact during a hit window or the cool-off, even though the colliders
    // overlap. This lets runAttackDecision re-arm its latch, so that the same overlap can start a
    // new attack afterwards.
    if (o.compareTag(Tags::EnemyFightDetect))
        touchingEnemyFight = dragCoolOffTime <= 0.0f && takingHits <= 0.0f;
    if (o.compareTag(Tags::WebAttack)) {
        // A boss cannot be webbed, but the web object is used up on it all the same.
        if (!isBoss) webbed = true;
        world().remove(o);
    }
}

void EnemyAI::onTriggerLeave(Collider& other) {
    if (other.object().compareTag(Tags::EnemyFightDetect)) touchingEnemyFight = false;
}

// Called in each webbed or ragdoll frame, which keeps the three timers below full; they run out
// only after that state has ended.
void EnemyAI::resetFight() {
    attacking = false;
    allowMove = allowPlayerLookAt = lookAtPlayer = true;
    moveForward = false;
    show(fightSign, false);
    decideToRevert = true;
    playingAttackAnim = false;
    idleDirTime = kResetIdle;
    dragCoolOffTime = kDragCoolOff;
    resetRunTowardsPlayerTime = kCircleDelay;
}

// The branch for a free enemy refills `webbedTime`, so the next web lasts its full time. When a
// web runs out, the next frame takes that branch and turns `fightingPlayer` back on, once, through
// the `setFighting` latch.
void EnemyAI::runBeingWebbed(float dt) {
    if (!webbed) {
        setAnimBool(EnemyNames::Webbed, false);
        playWebbedAnim = false;
        webbedTime = kWebbedTime;
        show(webFX, false);
        if (!setFighting) {
            fightingPlayer = true;
            setFighting = true;
        }
        return;
    }
    setAnimBool(EnemyNames::Webbed, true);
    if (!playWebbedAnim) {
        if (Animator* a = animator()) a->crossFade(EnemyNames::WebbedState, kWebbedFade);
        playWebbedAnim = true;
    }
    fightingPlayer = false;
    stopAttackCycle();
    resetFight();
    show(healthBarObject, !dead);
    playAttackAnim = false;
    // The last step can take health below zero; runHealth clamps it in the next frame.
    if (health > 0.0f) health -= kWebDrain * dt;
    show(webFX, true);
    countDown(webbedTime, dt);
    if (webbedTime <= 0.0f) webbed = false;
    setFighting = false;
}

// ---- ragdoll -------------------------------------------------------------------------------------

void EnemyAI::enterRagdoll() {
    // The enemy itself stays in the world with body and model off, while a physics copy takes over
    // at the model's pose. The health bar moves to the copy's root so that it follows the fall.
    if (CharacterBody* body = controller.get()) body->setEnabled(false);
    show(enemyModel, false);
    show(enemyCollision, false);
    if (const SceneObject* prefab = enemyRagdollPrefab.get()) {
        const Transform& pose = enemyModel ? enemyModel->transform() : transform();
        SceneObject& copy = world().spawn(*prefab, pose.position(), pose.rotation());
        enemyRagdollClone = &copy;
        if (auto* link = copy.getComponent<EnemyRagdoll>()) link->belongsTo = &object();
        if (SceneObject* bar = healthBarObject.get())
            if (Transform* root = ragdollRoot()) bar->transform().setParent(root);
    }
    // `setEnemyRagdoll` limits a fall to one copy. `wasRagdoll` stays set, and keeps getUp from
    // running on an enemy that has not yet fallen.
    setEnemyRagdoll = wasRagdoll = true;
}

void EnemyAI::getUp() {
    // The bar hangs from the copy's root, so it has to return to the enemy before the copy is
    // removed.
    if (SceneObject* bar = healthBarObject.get()) {
        bar->transform().setParent(&transform());
        if (const SceneObject* rest = healthPos.get())
            bar->transform().setPosition(rest->transform().position());
    }
    if (Animator* a = animator()) a->crossFade(EnemyNames::EnemyGetUp, kGetUpFade);
    if (SceneObject* copy = enemyRagdollClone.get()) {
        // The enemy takes the place where the copy came to rest. This needs the copy's root, so it
        // precedes the removal, and the body is enabled afterwards to start from the new position.
        if (const Transform* root = ragdollRoot(); root && root->position().isFinite())
            transform().setPosition(root->position());
        world().remove(*copy);
        if (SceneObject* shadow = enemyShadow.get())
            if (const SceneObject* rest = enemyShadow_Initial.get())
                shadow->transform().setPosition(rest->transform().position());
    }
    enemyRagdollClone = nullptr;
    if (CharacterBody* body = controller.get()) body->setEnabled(true);
    show(enemyModel, true);
    show(enemyCollision, true);
    setEnemyNormal = true;
}

void EnemyAI::followWithShadow() {
    const Transform* root = ragdollRoot();
    SceneObject* shadow = enemyShadow.get();
    if (!root || !shadow) return;
    // Height comes from the enemy, which does not move while its copy falls: a root at (3, 1.2, 5)
    // over an enemy at height 0 puts the shadow at (3, 0, 5).
    const Vector3 at{root->position().x, transform().position().y, root->position().z};
    if (at.isFinite()) shadow->transform().setPosition(at);
}

void EnemyAI::runRagdoll(float dt) {
    if (isRagdoll) {
        webbed = false;
        if (!setEnemyRagdoll) enterRagdoll();
        followWithShadow();
        setEnemyNormal = false;
        touchingEnemyFight = false;
        stopAttackCycle();
        if (!dead) {
            // A dead enemy's timer does not run, so it stays down. For a living one the flag drops
            // here, and the next frame takes the upright branch below and gets up.
            countDown(ragdollTime, dt);
            if (ragdollTime <= 0.0f) isRagdoll = false;
        }
        resetFight();
        show(healthBarObject, true);
        playAttackAnim = true;
        return;
    }
    runController(dt);
    if (wasRagdoll && !setEnemyNormal) getUp();
    setEnemyRagdoll = false;
    if (dragCoolOffTime > 0.0f) countDown(dragCoolOffTime, dt);
    // Holding the manoeuvre time at zero sends circle into its pause first, so the enemy stands
    // for a while after a web or a fall.
    if (resetRunTowardsPlayerTime > 0.0f) {
        runTowardsPlayerTime = 0.0f;
        countDown(resetRunTowardsPlayerTime, dt);
    }
    ragdollTime = kRagdollTime;
}

// Pushes the fallen target once per final fist. `pushEnemyDown` is re-armed when the hero's flag
// has gone off again.
void EnemyAI::runAfterFinalFist() {
    if (!enemyRagdollClone) return;
    const SceneObject* hero = playerController.get();
    const FightMechanics* fight = hero ? hero->getComponent<FightMechanics>() : nullptr;
    if (!fight || !fight->finalFistApplied) {
        pushEnemyDown = false;
        return;
    }
    // Only the drag target was ragdolled by the final fist; other lying enemies are left alone.
    if (pushEnemyDown || !isHerosDragTarget()) return;
    if (RigidBody* root = rootBody()) root->addForce(enemyRagdollClone->transform().up() * kSlamForce);
    pushEnemyDown = true;
}

// ---- health and death ----------------------------------------------------------------------------

BossHealthBarDisplay* EnemyAI::bossBar() {
    // Looked up on demand and then kept. As long as the canvas or its component is not found, the
    // result is null and the next call tries again.
    if (!bossBar_)
        if (SceneObject* canvas = world().find(FlowObjects::InGameCanvas))
            bossBar_ = canvas->getComponent<BossHealthBarDisplay>();
    return bossBar_.get();
}

void EnemyAI::runHealth() {
    const float top = isBoss ? kBossMaxHealth : kMaxHealth;
    // A health value that is not finite becomes 0, which runDead takes as death.
    health = std::isfinite(health) ? std::clamp(health, 0.0f, top) : 0.0f;
    if (isBoss) {
        BossHealthBarDisplay* bar = bossBar();
        // Enabled once, when the bar is first found. Repeating it in each frame would undo the
        // switch-off in runDead.
        if (bar && !setBossBar) {
            bar->bossHealthBarEnabled = true;
            if (UIText* label = bar->bossNameLabel.get()) label->text = bossName;
            setBossBar = true;
        }
        if (bar) bar->health = health;
    }
    if (Renderer* fill = enemyHealthMesh.get()) {
        // The bands are fixed health values, not shares of `top`; the length of the bar does use
        // the share, so half health gives a scale of 0.5.
        const auto& mat = health >= kFullBand     ? healthFullMat
                          : health >= kMediumBand ? healthMediumMat
                                                  : healthBadMat;
        if (mat) fill->setSharedMaterial(mat);
    }
    if (SceneObject* part = enemyHealthPart.get())
        part->transform().setLocalScale({health / top, 1.0f, 1.0f});
}

void EnemyAI::knockOut() {
    // Set first because it is the latch that runDead tests: sound, effect and coins come once per
    // enemy.
    playKnockOutFX = true;
    playRandomClip(knockOutSound.get(), knockOutClips, world().random());
    if (SceneObject* fx = knockOutFX.get()) {
        // Detached from the enemy, so the effect no longer follows it or depends on its parts
        // being shown.
        fx->transform().setParent(nullptr);
        fx->setActive(true);
    }
    if (!isBoss) playRandomClip(screamSound.get(), screamClips, world().random());
    SceneObject* save = world().find(ObjectNames::GameManager);
    if (auto* game = save ? save->getComponent<GameManager>() : nullptr) {
        game->VelkorCoins += coinsGiven;
        world().store().setInt(EnemyNames::VelkorCoinsKey, game->VelkorCoins);
    }
}

// Death spans two frames. The first sets `dead` and `isRagdoll` and runs knockOut, usually with no
// copy yet. In the next, runRagdoll spawns the copy, and this method finds its root, throws it
// once and shows the coins. `dead` is not cleared again, so `isRagdoll` is renewed in each frame.
void EnemyAI::runDead() {
    if (health <= 0.0f) dead = true;
    if (!dead) return;
    show(healthBarObject, false);
    isRagdoll = true;
    if (isBoss && !disableBossBar) {
        if (BossHealthBarDisplay* bar = bossBar()) bar->bossHealthBarEnabled = false;
        disableBossBar = true;
    }
    RigidBody* root = rootBody();
    if (root) root->setKinematic(false);
    if (!playKnockOutFX) knockOut();
    if (root && !pushRagdoll) {
        root->addForce(enemyRagdollClone->transform().forward() * kThrowForce);
        pushRagdoll = true;
    }
    if (isRagdoll && enemyRagdollClone) show(coinsAddedObject, true);
}

}  // namespace ch
