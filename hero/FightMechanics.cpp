/*
 * Turns the two attack buttons into timed melee and sword windows, and turns the events of the
 * fight clips into strikes, trails and sounds. onFrame runs three steps: readInput samples timers
 * and buttons, move derives speed, lunge and gravity from them, and playMoves drives the animator
 * and limits the air combo. The clips call back through onAnimationEvent, where the strike
 * handlers go by the fighting and swordFighting values that readInput sampled. What playMoves
 * leaves in allowFighting2 decides whether the next frame accepts a button.
 */
#include "hero/FightMechanics.h"

#include "contract/CombatNames.h"
#include "contract/InputNames.h"
#include "hero/CameraController.h"
#include "hero/DefendMechanic.h"
#include "hero/GroundDetection.h"
#include "hero/PlayerAttack.h"
#include "hero/PlayerLanding.h"
#include "hero/PlayerStatus.h"
#include "hero/RandomClip.h"
#include "hero/WebDragMechanic.h"
#include "hero/WebMechanics.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/present/ParticleEffect.h"
#include "platform/present/TrailEmitter.h"
#include "player_controller/PlayerController.h"

namespace ch {

namespace {

// The last step may overshoot, so a finished timer rests at or just below zero: 0.01 with a dt of
// 0.02 ends at -0.01. Test these timers with > 0, not with == 0.
void countDown(float& time, float dt) {
    if (time > 0.0f) time -= dt;
}

void emit(const Ref<TrailEmitter>& trail, bool on) {
    if (TrailEmitter* t = trail.get()) t->emitting = on;
}

}  // namespace

// The ground state is read once and handed on, so the three steps agree within a frame. readInput
// has to run first, because the other two use the windows and started flags it sets. web and
// controller may be null.
void FightMechanics::onFrame() {
    const bool onGround = grounded();
    auto* web = object().getComponent<WebMechanics>();
    auto* controller = object().getComponent<PlayerController>();
    readInput(onGround);
    move(onGround, web, controller);
    playMoves(onGround, web);
}

void FightMechanics::readInput(bool onGround) {
    const float dt = world().deltaTime();
    // Both windows are sampled before the countdown and before the buttons, so a press that opens
    // a window shows in these flags only from the next frame on.
    fighting = fightingTime > 0.0f;
    swordFighting = swordFightingTime > 0.0f;
    countDown(fightingTime, dt);
    countDown(swordFightingTime, dt);
    countDown(attacking, dt);

    CameraController* camera = playerCameraScript.get();
    // A press further down fills this hold, so the camera stops turning one frame later. Without a
    // hold allowCamRot is set to true every frame, which overrides an earlier write by anyone
    // else.
    if (attackNoRotCam > 0.0f) {
        if (camera) camera->allowCamRot = false;
        attackNoRotCam -= dt;
    } else if (camera) {
        camera->allowCamRot = true;
    }

    // Refused input drops only the started flags. A window that is already open keeps running
    // down, and strike still accepts its events.
    if (!allowFighting || !allowFighting2 || landing() || dodging()) {
        meleeAttackStarted = swordFightStarted = false;
    } else {
        const TouchInput& input = world().input();
        const bool fire1 = input.getButtonDown(InputButtons::Fire1);
        const bool fire2 = input.getButtonDown(InputButtons::Fire2);
        // In the air both buttons mean melee, since the sword needs the ground. Each further press
        // refills the 0.27 s window, which keeps a combo going.
        if (!swordFightStarted && (fire1 || (!onGround && fire2))) {
            fightingTime = kWindow;
            attacking = kAttackTime;
            attackNoRotCam = kCamRotHold;
            meleeAttackStarted = true;
        }
        const PlayerStatus* status = object().getComponent<PlayerStatus>();
        // Melee is decided first, so pressing both buttons at once on the ground gives melee
        // unless a sword attack has already started. Stamina of exactly 20 is refused, 20.5 is
        // enough.
        if (!meleeAttackStarted && status && status->stamina > kSwordStaminaNeed && onGround && fire2) {
            swordFightingTime = kWindow;
            attacking = kAttackTime;
            attackNoRotCam = kCamRotHold;
            swordFightStarted = true;
        }
    }

    const WebDragMechanic* drag = object().getComponent<WebDragMechanic>();
    if (drag && drag->dragged) {
        // Clears the final fist only in the first frame of a drag, so one that lands later in the
        // same drag is kept.
        if (!setFinalFistOff) finalFistApplied = false;
        setFinalFistOff = true;
    } else {
        setFinalFistOff = false;
    }

    // In the air the trails are cut every frame. On the ground they belong to the clip events
    // while Fight1 is set; otherwise all four follow the dodge.
    if (!onGround)
        setTrails(false, false, false, false);
    else if (const Animator* a = playerAnimator.get(); !a || !a->getBool(CombatNames::Fight1)) {
        const bool dash = dodging();
        setTrails(dash, dash, dash, dash);
    }
}

void FightMechanics::move(bool onGround, WebMechanics* web, PlayerController* controller) {
    const bool swinging = web && web->Webbing;
    // An attack pressed in the air loses its started flag here in the same frame, yet its window
    // stays open, so it can strike without slowing the hero.
    if (swinging || !onGround) meleeAttackStarted = swordFightStarted = false;
    const bool holdStill = onGround && !swinging && (meleeAttackStarted || swordFightStarted);
    if (web) web->Allow_Movement = !holdStill;
    if (holdStill && controller) {
        controller->movement.forwardSpeed = kAttackMoveSpeed;
        controller->movement.sideSpeed = kAttackMoveSpeed;
        controller->movement.backSpeed = kAttackMoveSpeed;
    }

    // The lunge, unless "Jump" is held or was let go only just now.
    if (world().input().getButton(InputButtons::Jump)) {
        allowFightJump = kFightJumpHold;
        if (controller) controller->moveForward = false;
    } else if (allowFightJump > 0.0f) {
        // An attack pressed 0.1 s after "Jump" is let go finds about 0.3 s left here, so only
        // about the last 0.2 s of its 0.5 s carry the hero forward.
        allowFightJump -= world().deltaTime();
        if (controller) controller->moveForward = false;
    } else if (controller) {
        controller->moveForward = attacking > 0.0f;
    }

    const bool airAttack = !onGround && fighting;
    // Written in both directions every frame, so the permission returns by itself once the window
    // closes or the hero lands.
    if (web) web->allowGravity = !airAttack;
    if (airAttack && controller) controller->gravity = kAirFightGravity;
}

void FightMechanics::playMoves(bool onGround, const WebMechanics* web) {
    Animator* animator = playerAnimator.get();
    // Clearing both flags keeps an open window from holding a fight clip over a landing or dodge.
    // If the window outlasts it, the branch below takes the clip up again.
    if (landing() || dodging()) {
        setFightBools(false, false);
    } else if (animator) {
        // The animator flags set here outlive their windows; the clip's Attack_Stop event takes
        // them back.
        if (fighting && fightMove == 1) {
            animator->setBool(CombatNames::Fight1, true);
            animator->play(onGround ? CombatNames::FightMove1 : CombatNames::SkyPunching);
        }
        if (swordFighting) {
            animator->setBool(CombatNames::SwordFight, true);
            animator->play(CombatNames::SwordFight, 0);
        }
    }

    if (onGround) {
        skyFightTime = kSkyFightTime;
        startSkyFightTime = false;
        allowFighting2 = true;
        // The latch limits this to the first frame on the ground, so a final fist landed while
        // standing is not wiped in the next frame.
        if (!turnOffFinalFist) finalFistApplied = false;
        turnOffFinalFist = true;
    } else {
        turnOffFinalFist = false;
        // An attack begun on the ground and carried into the air starts the air clock too. Once
        // started, the clock runs until touchdown even if no further attack follows.
        if (attacking > 0.0f) startSkyFightTime = true;
        if (web && web->webDragged) {
            // Given once per drag; refilling it every frame would keep the clock from running out
            // while the drag lasts.
            if (!setSkyFightTime) skyFightTime = kDraggedSkyFightTime;
            setSkyFightTime = true;
        } else {
            setSkyFightTime = false;
        }
        if (startSkyFightTime) {
            // At 0.02 s a frame, 0.8 s lasts about 40 frames. After that readInput refuses both
            // buttons until a touchdown or a new web drag refills the time.
            allowFighting2 = skyFightTime > 0.0f;
            skyFightTime -= world().deltaTime();
        }
    }
}

bool FightMechanics::landing() const {
    const PlayerLanding* land = object().getComponent<PlayerLanding>();
    return land && land->playingLandAnim;
}

bool FightMechanics::dodging() const {
    const DefendMechanic* defend = object().getComponent<DefendMechanic>();
    return defend && defend->defending;
}

bool FightMechanics::grounded() const {
    const GroundDetection* ground = secondaryGroundDetectorScript.get();
    return ground && ground->isGrounded;
}

PlayerAttack* FightMechanics::hitbox() const {
    SceneObject* o = Player_Apply_Damage.get();
    return o ? o->getComponent<PlayerAttack>() : nullptr;
}

bool FightMechanics::strike(bool PlayerAttack::*flag, const Ref<ParticleEffect>& effect) {
    if (!fighting) return false;
    PlayerAttack* attack = hitbox();
    if (!attack) return false;
    // The flag is raised even when no enemy is touched. Contact shows only in the return value,
    // which Apply_Final_Fist depends on.
    attack->*flag = true;
    if (!attack->touchingEnemy) return false;
    if (ParticleEffect* fx = effect.get()) fx->play();
    playRandomClip(Hit_Sound.get(), Hit_Clips, world().random());
    return true;
}

void FightMechanics::setTrails(bool leftFist, bool rightFist, bool leftFoot, bool rightFoot) {
    emit(leftFistCombatTrail, leftFist);
    emit(rightFistCombatTrail, rightFist);
    emit(leftFootCombatTrail, leftFoot);
    emit(rightFootCombatTrail, rightFoot);
}

void FightMechanics::setFightBools(bool fight, bool sword) {
    if (Animator* animator = playerAnimator.get()) {
        animator->setBool(CombatNames::Fight1, fight);
        animator->setBool(CombatNames::SwordFight, sword);
    }
}

bool FightMechanics::onAnimationEvent(std::string_view method) {
    using F = FightMechanics;
    namespace N = CombatNames;
    // Built once, on the first event, and shared by all instances, because it holds member
    // pointers rather than an object. A new clip event needs an entry here to reach its handler.
    static const AnimationEvents<F> table{{N::Attack_Stop, &F::Attack_Stop},
                                          {N::Apply_Left_Fist, &F::Apply_Left_Fist},
                                          {N::Apply_Right_Fist, &F::Apply_Right_Fist},
                                          {N::Apply_Final_Fist, &F::Apply_Final_Fist},
                                          {N::Apply_Left_Kick, &F::Apply_Left_Kick},
                                          {N::Apply_Right_Kick, &F::Apply_Right_Kick},
                                          {N::Apply_Double_Kick, &F::Apply_Double_Kick},
                                          {N::Apply_Sword, &F::Apply_Sword},
                                          {N::LeftFistTrail, &F::LeftFistTrail},
                                          {N::RightFistTrail, &F::RightFistTrail},
                                          {N::LeftFootTrail, &F::LeftFootTrail},
                                          {N::RightFootTrail, &F::RightFootTrail},
                                          {N::DoubleFootTrail, &F::DoubleFootTrail},
                                          {N::SwordSwayLeft, &F::SwordSwayLeft},
                                          {N::SwordSwayRight, &F::SwordSwayRight},
                                          {N::PlayMissSound, &F::PlayMissSound},
                                          {N::PlaySlashSound, &F::PlaySlashSound},
                                          {N::PlayLungeSound, &F::PlayLungeSound},
                                          {N::PlayMoveSound, &F::PlayMoveSound}};
    return table.call(*this, method);
}

void FightMechanics::Attack_Stop() {
    Animator* animator = playerAnimator.get();
    // An open window means the player pressed again during the clip, so the attack goes on: an
    // event 0.2 s after the last press changes nothing here, one at 0.4 s ends the attack.
    if (!fighting) {
        if (animator) animator->setBool(CombatNames::Fight1, false);
        meleeAttackStarted = false;
    }
    if (!swordFighting) {
        if (animator) animator->setBool(CombatNames::SwordFight, false);
        swordFightStarted = false;
    }
    setTrails(false, false, false, false);
}

void FightMechanics::Apply_Left_Fist() {
    strike(&PlayerAttack::leftFist, Left_Hand_Skill_Attack);
}

void FightMechanics::Apply_Right_Fist() {
    strike(&PlayerAttack::rightFist, Right_Hand_Skill_Attack);
}

void FightMechanics::Apply_Final_Fist() {
    // Only a strike that touched an enemy counts; a miss leaves the earlier value alone.
    if (strike(&PlayerAttack::leftFist, Left_Hand_Skill_Attack)) finalFistApplied = true;
}

void FightMechanics::Apply_Left_Kick() {
    strike(&PlayerAttack::leftKick, Left_Foot_Skill_Attack);
}

void FightMechanics::Apply_Right_Kick() {
    strike(&PlayerAttack::rightKick, Right_Foot_Skill_Attack);
}

void FightMechanics::Apply_Double_Kick() {
    strike(&PlayerAttack::leftKick, Left_Foot_Skill_Attack);
}

void FightMechanics::Apply_Sword() {
    if (!swordFighting) return;
    if (PlayerAttack* attack = hitbox()) {
        attack->swordFighting = true;
        if (attack->touchingEnemy) {
            if (ParticleEffect* fx = Sword_Skill_Attack.get()) fx->play();
            playRandomClip(swordImpactSound.get(), swordImpactClip, world().random());
        }
    }
    // The cost is due for each strike inside the window, hit or miss, and even without a hitbox.
    // Starting at 25, one strike leaves 15, too little to open another sword window.
    if (auto* status = object().getComponent<PlayerStatus>()) status->stamina -= kSwordStaminaCost;
}

void FightMechanics::LeftFistTrail() {
    // Each trail event replaces the whole set, so the previous limb's trail ends without an event
    // of its own.
    if (grounded()) setTrails(true, false, false, false);
}

void FightMechanics::RightFistTrail() {
    if (grounded()) setTrails(false, true, false, false);
}

void FightMechanics::LeftFootTrail() {
    if (grounded()) setTrails(false, false, true, false);
}

void FightMechanics::RightFootTrail() {
    if (grounded()) setTrails(false, false, false, true);
}

void FightMechanics::DoubleFootTrail() {
    if (grounded()) setTrails(false, false, true, true);
}

void FightMechanics::SwordSwayLeft() {
    // One flag carries both directions: the right sway is stored as false.
    if (PlayerAttack* attack = hitbox()) attack->swordSwayLeft = true;
}

void FightMechanics::SwordSwayRight() {
    if (PlayerAttack* attack = hitbox()) attack->swordSwayLeft = false;
}

void FightMechanics::PlayMissSound() {
    playRandomClip(missSound.get(), missClips, world().random());
}

void FightMechanics::PlaySlashSound() {
    playClip(swordSound.get(), slashClip);
}

void FightMechanics::PlayLungeSound() {
    playClip(swordSound.get(), lungeClip);
}

void FightMechanics::PlayMoveSound() {
    playRandomClip(moveSound.get(), moveClips, world().random());
}

}  // namespace ch
