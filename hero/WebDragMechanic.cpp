/*
 * Pulls a criminal to the hero on a web and holds the hero to an enemy during a fight in the air.
 * Each frame reads the pose and the drag key, then moves the ragdoll, then lays the line, in that
 * order because each step uses what the one before it set. A press with a target sets dragged, and
 * drag keeps it until the ragdoll arrives or the target is lost. The air fight runs separately in
 * onLateFrame, where the hero is parented to the enemy's spot.
 */
#include "hero/WebDragMechanic.h"

#include "contract/AnimationNames.h"
#include "contract/InputNames.h"
#include "hero/ComponentOn.h"
#include "hero/DefendMechanic.h"
#include "hero/DragEnemyDetection.h"
#include "hero/FightMechanics.h"
#include "hero/GetUpMechanic.h"
#include "hero/GroundDetection.h"
#include "hero/WebMechanics.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/RigidBody.h"
#include "platform/present/AudioSource.h"
#include "platform/present/Renderer.h"
#include "player_controller/PlayerController.h"
#include "world/EnemyAI.h"
#include "world/SARagdollTarget.h"

namespace ch {

namespace {

// The sensor may hold a child object of the criminal, so the component is looked for upwards
// through the parents.
EnemyAI* enemyOf(SceneObject* target) {
    return target ? target->getComponentInParent<EnemyAI>() : nullptr;
}

/// The ragdoll's root bone: the first child of the criminal's ragdoll object.
SceneObject* rootBoneOf(const EnemyAI* enemy) {
    SceneObject* ragdoll = enemy ? enemy->enemyRagdollClone.get() : nullptr;
    if (!ragdoll || ragdoll->transform().children().empty()) return nullptr;
    return &ragdoll->transform().children().front()->object();
}

void setKinematic(SceneObject* bone, bool kinematic) {
    if (RigidBody* body = bone ? bone->getComponent<RigidBody>() : nullptr) body->setKinematic(kinematic);
}

// A missing enemy counts as not alive, so callers need no null check of their own.
bool alive(const EnemyAI* enemy) {
    return enemy && !enemy->dead;
}

}  // namespace

void WebDragMechanic::onFrame() {
    poseAndInput();
    drag();
    dragLine();
}

SceneObject* WebDragMechanic::sensorTarget() const {
    const DragEnemyDetection* sensor = dragEnemyDetector.get();
    return sensor ? sensor->enemyDetected.get() : nullptr;
}

SceneObject* WebDragMechanic::sensorOldTarget() const {
    const DragEnemyDetection* sensor = dragEnemyDetector.get();
    return sensor ? sensor->oldEnemyDetected.get() : nullptr;
}

bool WebDragMechanic::airborne() const {
    return GroundDetection::reportsAir(secondaryGroundDetector.get());
}

void WebDragMechanic::poseAndInput() {
    Animator* animator = object().getComponent<Animator>();
    FightMechanics* fight = object().getComponent<FightMechanics>();
    WebMechanics* web = object().getComponent<WebMechanics>();
    PlayerController* controller = object().getComponent<PlayerController>();
    SceneObject* target = sensorTarget();
    const AnimatorStateInfo state = animator ? animator->getCurrentAnimatorStateInfo(0) : AnimatorStateInfo{};

    // In the ground clip the drag key is not read and the air timer below does not run.
    if (state.isName(AnimStates::WebDragGround)) {
        if (fight) fight->allowFighting = false;
        poseHold(target);
        return;
    }
    if (state.isName(AnimStates::WebDragAir)) {
        if (fight) fight->allowFighting = false;
        poseHold(target);
    } else {
        // Outside both drag clips the switches closed by poseHold are opened again on each frame,
        // and the gadget and line are hidden.
        if (fight) fight->allowFighting = true;
        if (auto* defend = object().getComponent<DefendMechanic>()) defend->allowDefending = true;
        if (web) web->Allow_Movement_6 = true;
        if (Renderer* gadget = grappleDragMesh.get()) gadget->setEnabled(false);
        if (SceneObject* line = ropeDragMesh.get()) line->setActive(false);

        if (world().input().getButtonDown(InputButtons::WebDrag)) {
            const bool onGround = !airborne();
            // Makes WebMechanics use its dragged falling cap until the hero lands or swings.
            if (target && web) web->webDragged = true;
            if (AudioSource* sound = webSound.get(); sound && !webClips.empty()) {
                const int last = static_cast<int>(webClips.size()) - 1;
                sound->clip = webClips[static_cast<size_t>(world().random().range(0, last))];
                sound->play();
            }
            if (onGround) {
                if (animator) animator->play(AnimStates::WebDragGround);
            } else {
                // The air clip is started below through this timer, which asks for it again on
                // each frame until the time is used up.
                playingWebDragAirAnim = kAirAnimTime;
                if (target) {
                    if (fight) fight->skyFightTime = kDraggedSkyFight;
                    if (controller) controller->webDragJump = true;
                }
            }
            if (auto* getUp = object().getComponent<GetUpMechanic>()) getUp->fallTime = 0.0f;
            // Without a target the press still gives the sound and the pose, but no drag begins.
            if (target) dragged = true;
        }
    }

    if (playingWebDragAirAnim > 0.0f) {
        if (animator) animator->play(AnimStates::WebDragAir);
        playingWebDragAirAnim -= world().deltaTime();
    }
}

void WebDragMechanic::poseHold(SceneObject* target) {
    if (auto* defend = object().getComponent<DefendMechanic>()) defend->allowDefending = false;
    // Keeps WebMechanics from restoring the ground speeds in Land, which would undo the zeros
    // written below.
    if (auto* web = object().getComponent<WebMechanics>()) web->Allow_Movement_6 = false;
    if (auto* controller = object().getComponent<PlayerController>()) {
        controller->movement.forwardSpeed = 0.0f;
        controller->movement.sideSpeed = 0.0f;
        controller->movement.backSpeed = 0.0f;
    }
    if (Renderer* gadget = grappleDragMesh.get()) gadget->setEnabled(true);
    if (!target) return;
    if (SceneObject* line = ropeDragMesh.get()) line->setActive(true);
    Vector3 toTarget = target->transform().position() - transform().position();
    // Only the heading matters: a target at (3, 4, 0) from the hero gives (3, 0, 0), so the hero
    // does not lean back. One straight above leaves no direction, and the length check then keeps
    // the old rotation.
    toTarget.y = 0.0f;
    if (toTarget.sqrMagnitude() > 1e-6f)
        transform().setRotation(Quaternion::LookRotation(toTarget.normalized()));
}

void WebDragMechanic::drag() {
    oldEnemyDetected = sensorOldTarget();
    if (dragged) {
        enemyDetected = sensorTarget();
        SceneObject* target = enemyDetected.get();
        EnemyAI* enemy = enemyOf(target);
        if (target && alive(enemy)) {
            // The drag ends over two frames. When pull finds the ragdoll at the floor spot it
            // clears allowRagdoll; the next frame passes that on to the enemy here and clears
            // dragged, after which the code below drops the target, sets allowRagdoll again for
            // the next drag and frees the bone.
            enemy->isRagdoll = allowRagdoll;
            if (!allowRagdoll) dragged = false;
            pull(*target, *enemy);
        }
        SceneObject* old = oldEnemyDetected.get();
        EnemyAI* oldEnemy = enemyOf(old);
        // When the sensor has moved on to another criminal in mid-drag, the earlier one's bone
        // goes back to physics.
        if (old && old != target && alive(oldEnemy) && rootBoneOf(oldEnemy)) {
            setKinematic(rootBoneOf(oldEnemy), false);
            oldEnemyDetected = nullptr;
        }
    }
    if (!dragged) enemyDetected = nullptr;
    if (!enemyDetected) {
        dragged = false;
        allowRagdoll = true;
        dragDistance = 1.0f;
    } else if (!alive(enemyOf(enemyDetected.get()))) {
        enemyDetected = nullptr;
    }
    // Whatever let the last criminal go, its ragdoll goes back to physics.
    if (SceneObject* last = pulled_.get(); last && last != enemyDetected.get()) {
        if (EnemyAI* enemy = enemyOf(last); alive(enemy)) setKinematic(rootBoneOf(enemy), false);
        pulled_ = nullptr;
    }
}

void WebDragMechanic::pull(SceneObject& target, EnemyAI& enemy) {
    SceneObject* bone = rootBoneOf(&enemy);
    // Until the enemy has a ragdoll with a child bone there is nothing to pull, and drag tries
    // again next frame.
    if (!bone) return;
    const Vector3 at = bone->transform().position();
    SceneObject* spot = dragSpot.get();
    SceneObject* floor = dragSpotFloor.get();
    if (floor) dragDistanceFloor = Vector3::Distance(at, floor->transform().position());
    if (spot) dragDistance = Vector3::Distance(at, spot->transform().position());
    // Tested before the bone is made kinematic, so a ragdoll that has arrived is not taken hold of
    // again.
    if (dragDistanceFloor < kDownDistance) {
        allowRagdoll = false;
        return;
    }
    // The bone is placed by position from here on, so the simulation must not move it as well.
    // pulled_ remembers whom to free later.
    setKinematic(bone, true);
    pulled_ = &target;
    SceneObject* ragdoll = enemy.enemyRagdollClone.get();
    if (auto* aim = ragdoll ? ragdoll->getComponent<SARagdollTarget>() : nullptr; aim && spot)
        aim->aimAt(spot->transform().position());
    // Close to the drag spot the bone jumps to the floor spot, which brings the floor distance
    // near zero for the test above on the next frame.
    if (dragDistance < kPlaceDistance) {
        if (floor) bone->transform().setPosition(floor->transform().position());
    } else if (spot) {
        bone->transform().setPosition(
            Vector3::MoveTowards(at, spot->transform().position(), kDragSpeed * world().deltaTime()));
    }
}

void WebDragMechanic::dragLine() {
    SceneObject* target = enemyDetected.get();
    SceneObject* line = ropeDragMesh.get();
    SceneObject* hand = ropeDragPos.get();
    if (!target || !line || !hand) return;
    Vector3 aim = target->transform().position();
    // In the air the line aims at the ragdoll's bone, if there is one, instead of at the target
    // object.
    if (airborne())
        if (SceneObject* bone = rootBoneOf(enemyOf(target))) aim = bone->transform().position();
    line->transform().setPosition(hand->transform().position());
    if ((aim - hand->transform().position()).sqrMagnitude() > 1e-6f) line->transform().lookAt(aim);
}

void WebDragMechanic::onLateFrame() {
    if (!airborne()) return;
    SceneObject* target = sensorTarget();
    EnemyAI* enemy = enemyOf(target);
    const FightMechanics* fight = object().getComponent<FightMechanics>();
    if (!target || !enemy) {
        // The flag makes the release happen once per lost target; it is cleared again at the end
        // of a frame that has one.
        if (!unParentPlayer2) {
            release();
            unParentPlayer2 = true;
        }
        return;
    }
    if (fight && fight->fightingTime > 0.0f) {
        enemy->beingAirFought = kAirFoughtTime;
        if (!enemy->isRagdoll) {
            SceneObject* spot = enemy->playerAirSpot.get();
            // The final blow takes the hero off the enemy at once, but the character body stays
            // disabled until release runs.
            if (fight->finalFistApplied) {
                transform().setParent(nullptr);
            } else if (spot) {
                // The body is switched off before the hero is parented and moved by position
                // towards the spot.
                if (auto* body = object().getComponent<CharacterBody>()) body->setEnabled(false);
                transform().setParent(&spot->transform());
                if (alive(enemy))
                    transform().setPosition(Vector3::MoveTowards(transform().position(),
                                                                 spot->transform().position(),
                                                                 kAirFightSpeed * world().deltaTime()));
            }
            if (spot) transform().setRotation(spot->transform().rotation());
        }
        // Arms the branch below, which lets the hero go once when the fighting time has run out.
        unParentPlayer3 = false;
    } else if (!unParentPlayer3) {
        release();
        enemy->beingAirFought = kAirFoughtTime;
        unParentPlayer3 = true;
    }
    unParentPlayer2 = false;
}

void WebDragMechanic::release() {
    // On the rope the web swing holds the hero and its capsule.
    if (const auto* web = object().getComponent<WebMechanics>(); web && web->Webbing) return;
    if (auto* body = object().getComponent<CharacterBody>()) body->setEnabled(true);
    transform().setParent(nullptr);
}

}  // namespace ch
