/*
 * Tracks what the attack box touches, ages the strike flags and sets the damage, effects and hit
 * sound to match. The trigger callbacks record contacts, and onFrame turns them into the state
 * that targets read. Pedestrian contact ends with the leave callback, while enemy contact runs on
 * a timer that each stay callback refills. The strike flags are raised from outside and cleared
 * here.
 */
#include "hero/PlayerAttack.h"

#include "contract/Tags.h"
#include "hero/BloodFX.h"
#include "hero/GroundDetection.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/present/AudioSource.h"
#include "platform/present/ParticleEffect.h"
#include "platform/present/Renderer.h"
#include "world/EnemyAI.h"
#include "world/PedestrianAI.h"

namespace ch {

void PlayerAttack::onTriggerStay(Collider& other) {
    SceneObject& o = other.object();
    if (o.compareTag(Tags::Pedestrian) && o.getComponent<PedestrianAI>()) touchingPed = true;
    // Refilling the hold on each contact bridges gaps of up to 0.3 s between callbacks. With
    // several criminals in the box, the last one reported is the one held.
    if (o.compareTag(Tags::Criminal)) {
        enemyTouchTime = kEnemyHold;
        enemyTouched = &o;
        touchingEnemy = true;
    }
}

void PlayerAttack::onTriggerLeave(Collider& other) {
    SceneObject& o = other.object();
    // Enemies are left out on purpose of this callback's reach: their contact ends in
    // runRenderers, by timeout or death.
    if (o.compareTag(Tags::Pedestrian) && o.getComponent<PedestrianAI>()) touchingPed = false;
}

void PlayerAttack::onFrame() {
    // Worked out before the strikes are aged, so a flag that runs out this frame still counts as
    // an attack for this frame.
    meleeAttacking = (leftFist || rightFist || leftKick || rightKick) && (touchingEnemy || touchingPed);
    fxPlaying = false;
    for (const Ref<ParticleEffect>* fx : {&leftFistFX, &rightFistFX, &leftKickFX, &rightKickFX, &swordFX})
        if (const ParticleEffect* p = fx->get(); p && p->isPlaying()) fxPlaying = true;

    runStrike(leftFist, leftFistTime);
    runStrike(rightFist, rightFistTime);
    runStrike(leftKick, leftKickTime);
    runStrike(rightKick, rightKickTime);
    runSword();
    runRenderers();

    const GroundDetection* ground = secondaryGroundDetector.get();
    // Super strength overrides the ground check, giving 30 on the ground and in the air alike.
    if (superStrength)
        meleeDamage = kSuperDamage;
    else
        meleeDamage = ground && ground->isGrounded ? kGroundDamage : kAirDamage;
}

// Flag and time are references to one limb's pair, so the four strikes run independently. Raising
// a flag again while it is up doesn't extend its time.
void PlayerAttack::runStrike(bool& flag, float& time) {
    if (!flag) return;
    time -= world().deltaTime();
    if (time <= 0.0f) {
        flag = false;
        time = kStrikeTime;
    }
}

void PlayerAttack::runSword() {
    // Between strikes the time is kept full and both blood marks are cleared, which readies the
    // next sword window.
    if (!swordFighting) {
        swordFightTime = kSwordStrikeTime;
        playBloodFXLeft = playBloodFXRight = false;
        return;
    }
    // One blood effect per sword window, on the side of the last sway.
    if (touchingEnemy && !playBloodFXLeft && !playBloodFXRight) {
        Ref<BloodFX>& blood = swordSwayLeft ? bloodFXLeft : bloodFXRight;
        (swordSwayLeft ? playBloodFXLeft : playBloodFXRight) = true;
        if (BloodFX* b = blood.get()) b->bloodTime = kBloodTime;
    }
    swordFightTime -= world().deltaTime();
    if (swordFightTime <= 0.0f) swordFighting = false;
}

// The order matters: the held enemy is handled first, then the hold may expire, and the guard
// check uses whoever is left. Its setRenderers(false) comes last, so a guarding boss hides the
// effects whatever was chosen above.
void PlayerAttack::runRenderers() {
    const float dt = world().deltaTime();
    SceneObject* enemyObject = enemyTouched.get();
    if (enemyObject) {
        const EnemyAI* enemy = enemyObject->getComponent<EnemyAI>();
        // Effects are hidden once health is below 1, even before the enemy is marked dead.
        if (enemy && enemy->health < 1.0f)
            setRenderers(false);
        else if (allowFXRenderer)
            setRenderers(true);
        if (enemy && enemy->dead) {
            touchingEnemy = false;
            enemyTouched = nullptr;
        }
        // Kept full while an enemy is held, so the 0.3 s wait for the effects starts when the
        // enemy is let go.
        allowFXTime = kFxRendererHold;
    } else {
        if (allowFXTime > 0.0f) allowFXTime -= dt;
        if (allowFXTime <= 0.0f && allowFXRenderer) setRenderers(true);
    }

    if (enemyTouchTime > 0.0f) enemyTouchTime -= dt;
    if (enemyTouchTime <= 0.0f) {
        enemyTouched = nullptr;
        touchingEnemy = false;
    }

    enemyObject = enemyTouched.get();
    const EnemyAI* enemy = enemyObject ? enemyObject->getComponent<EnemyAI>() : nullptr;
    const bool guarding = enemy && enemy->isBoss && enemy->takingHits < 0.0f;
    // Read by the code above on the next frame, which keeps the effects from being shown between
    // two guarding frames.
    allowFXRenderer = !guarding;
    if (guarding) setRenderers(false);
    if (AudioSource* sound = hitSound.get()) sound->mute = guarding;
}

// Switches only the renderers and doesn't stop the effects; fxPlaying is taken from isPlaying, not
// from this switch.
void PlayerAttack::setRenderers(bool on) {
    for (const Ref<ParticleEffect>* fx : {&leftFistFX, &rightFistFX, &leftKickFX, &rightKickFX, &swordFX})
        if (const ParticleEffect* p = fx->get())
            if (Renderer* r = p->object().getComponent<Renderer>()) r->setEnabled(on);
}

}  // namespace ch
