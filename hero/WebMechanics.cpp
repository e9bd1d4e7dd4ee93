/*
 * Runs the web swing in the physics step: the key decides Webbing, and Webbing chooses between
 * Swing and NotSwinging. The first swinging step hands the hero over to the rope rig, with its
 * controller and character body off, and the first step after release takes it back. Set_Web and
 * Jump_Off mark that these handovers are done. During the swing a routine corrects the hero's
 * height after each simulation. NotSwinging then chooses the fall clip, speeds and gravity, where
 * later writes win over earlier ones, and Land resets the chain of swings.
 */
#include "hero/WebMechanics.h"

#include <algorithm>
#include <string>

#include "contract/AnimationNames.h"
#include "contract/InputNames.h"
#include "contract/Layers.h"
#include "hero/ComponentOn.h"
#include "hero/GroundDetection.h"
#include "hero/PropSwingMechanics.h"
#include "hero/RopeMechanics.h"
#include "hero/WebRays.h"
#include "hero/WebTouch.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/present/AudioSource.h"
#include "player_controller/PlayerController.h"

namespace ch {

namespace {

void setSpeeds(PlayerController* controller, float forward, float sideAndBack) {
    if (!controller) return;
    controller->movement.forwardSpeed = forward;
    controller->movement.sideSpeed = sideAndBack;
    controller->movement.backSpeed = sideAndBack;
}

void setSpeeds(PlayerController* controller, float speed) {
    setSpeeds(controller, speed, speed);
}

void setGravity(PlayerController* controller, bool allowed, float gravity) {
    if (controller && allowed) controller->gravity = gravity;
}

// Joins stem, number and side: "Web_Swing_", 2 and left give "Web_Swing_2_Left".
std::string sidedState(const char* stem, int number, bool left) {
    return stem + std::to_string(number) + (left ? "_Left" : "_Right");
}

}  // namespace

void WebMechanics::onPhysicsStep() {
    PlayerController* controller = object().getComponent<PlayerController>();
    ReadWebKey();
    // Each swing raises this speed, so it is brought back into range before either branch uses it.
    Rope_Fall_Speed = Mathf::Clamp(Rope_Fall_Speed, kRopeFallSpeedMin, kRopeFallSpeedMax);
    if (Webbing)
        Swing(controller);
    else
        NotSwinging(controller);
}

void WebMechanics::ReadWebKey() {
    const TouchInput& input = world().input();
    const bool held = input.getKey(KeyCode::Web) || input.getKey(KeyCode::E);
    // Letting go of one key while the other is still down is not a release.
    const bool released = !held && (input.getKeyUp(KeyCode::Web) || input.getKeyUp(KeyCode::E));
    const WebTouch* touch = componentOn<WebTouch>(Web_Touch);
    if (touch && touch->Building_Detected) {
        // Pressed against a building nothing starts; only a release ends a swing.
        if (released) Webbing = false;
        return;
    }
    // This switch ends a running swing, while the second one below leaves Webbing as it is.
    if (!Allow_Web_Input_1) {
        Webbing = false;
    } else if (!Allow_Web_Input_2) {
        // Inside a building the key is not honoured either way.
    } else if (held) {
        const WebRays* rays = componentOn<WebRays>(Web_Rays);
        // A building is needed only to start: when the rays lose it in mid-swing, Webbing stays
        // true while the key is held.
        if (rays && rays->Building_Detected) Webbing = true;
    } else {
        Webbing = false;
    }
}

void WebMechanics::Swing(PlayerController* controller) {
    // The press length before this step decides the zip.
    Web_Zipped = Web_Held_Time <= kZipPressLength;
    // Added after the comparison above, so a new press is first judged with a length of 0. The
    // answer from the last swinging step is the one NotSwinging acts on.
    Web_Held_Time = Mathf::Clamp(Web_Held_Time + world().deltaTime(), 0.0f, kHeldTimeCap);
    if (!Set_Web) StartSwing(controller);
    Jump_Off = false;
    Play_Let_Go_Anim = false;
    Revert_Rope_Fall = false;
    if (!swungOnPole() && controller) {
        controller->jumping.maxFallingSpeed = kSwingFallingCap;
        setSpeeds(controller, Rope_Fall_Speed);
    }
    Set_Web_Zip_Jump = false;
    Double_Jumped = false;
    webDragged = false;
    Webbed = true;
}

void WebMechanics::StartSwing(PlayerController* controller) {
    if (auto* body = object().getComponent<CharacterBody>()) body->setEnabled(false);
    if (SceneObject* rope = Rope_Object.get()) rope->setActive(true);
    RigidBody* bone = boneBody();
    if (bone) bone->setKinematic(false);
    // The rope rig moves the hero from here on, so the controller and the character body stay off
    // until LetGo.
    if (controller) controller->setEnabled(false);
    if (SceneObject* stay = Player_Stay.get()) {
        transform().setParent(&stay->transform());
        transform().setPositionAndRotation(stay->transform().position(), stay->transform().rotation());
    }
    // The hero has just taken the rotation of Player_Stay, so the push follows the rig's forward
    // direction.
    if (bone) bone->addForce(transform().forward() * kSwingForce, ForceMode::Force);
    if (controller) controller->grounded.currentlyGrounded = false;
    lastFreeHang_ = transform().position();
    // An earlier guard is stopped first, so two of them cannot move the hero at once.
    if (streetGuard_ != 0) stopRoutine(streetGuard_);
    streetGuard_ = startRoutine(KeepAboveStreet());

    Which_Web_Swing_Anim = world().random().range(0, 3);
    const WebRays* rays = componentOn<WebRays>(Web_Rays);
    const bool left = rays && rays->Left;
    if (!Testing_Web_Anim)
        if (auto* animator = object().getComponent<Animator>())
            animator->play(sidedState("Web_Swing_", Which_Web_Swing_Anim + 1, left));
    Was_Left = left;

    // Swings without a landing between them add up: after three, this speed has been raised by
    // three steps, within the limits applied in onPhysicsStep.
    Rope_Fall_Speed += kRopeFallSpeedStep;
    if (auto* rope = componentOn<RopeMechanics>(Rope_Object)) rope->Rope_Speed += kRopeSpeedStep;
    Set_Web = true;
}

void WebMechanics::NotSwinging(PlayerController* controller) {
    // Swing clears Jump_Off, so the handover runs on the first step after a swing and not again
    // until the next one.
    if (!Jump_Off) LetGo(controller);
    Web_Held_Time = 0.0f;
    Set_Web = false;
    RestRopeBone();

    const bool grounded = groundSensorGrounded();
    ChooseFallAnimation(grounded);
    if (Allow_Falling_Speed && Allow_Falling_Speed2 && controller)
        controller->jumping.maxFallingSpeed = webDragged ? kDraggedFallingCap : kFallingCap;

    // Pressed on the ground, this lasts only for the current step, because Land clears it.
    if (world().input().getButtonDown(InputButtons::Jump)) Double_Jumped = true;
    if (Double_Jumped) {
        setSpeeds(controller, Rope_Fall_Speed);
        setGravity(controller, allowGravity, kGravity);
    }
    Zip(controller);
    if (!grounded) {
        // A plain jump or fall, with no swing since the last landing, gets the jump speed in place
        // of the values set above.
        if (!Webbed && !swungOnPole()) setSpeeds(controller, Jumped_Air_Speed);
    } else {
        Land(controller);
    }
}

void WebMechanics::LetGo(PlayerController* controller) {
    // Off the rig before it is switched off, or the hero would go off with it.
    transform().setParent(nullptr);
    // The rig can carry the hero into something solid. The last free hanging place is used then,
    // before the body is switched on again.
    if (bodyBlockedAt(transform().position())) transform().setPosition(lastFreeHang_);
    if (SceneObject* rope = Rope_Object.get()) rope->setActive(false);
    if (auto* body = object().getComponent<CharacterBody>()) body->setEnabled(true);
    if (controller) controller->setEnabled(true);
    // The swing can leave the hero tilted; only the heading is kept.
    transform().setRotation(Quaternion::Euler(0.0f, transform().eulerAngles().y, 0.0f));
    if (auto* animator = object().getComponent<Animator>()) animator->play(AnimStates::Movement);
    Jump_Off = true;
}

// Holds the bone still at its rest pose between swings, so the next one starts from there without
// leftover speed.
void WebMechanics::RestRopeBone() {
    RigidBody* bone = boneBody();
    if (!bone) return;
    bone->setKinematic(true);
    bone->setVelocity(Vector3::zero());
    if (SceneObject* rest = Rope_Initial.get())
        bone->transform().setPositionAndRotation(rest->transform().position(), rest->transform().rotation());
}

void WebMechanics::ChooseFallAnimation(bool grounded) {
    Animator* animator = object().getComponent<Animator>();
    if (grounded) {
        if (!Play_Movement_Anim) {
            if (animator) animator->play(AnimStates::Movement);
            Play_Movement_Anim = true;
        }
        return;
    }
    // One clip is chosen per release. In the air it replaces the movement clip that LetGo started
    // in the same step.
    if (Play_Let_Go_Anim) return;
    Which_Let_Go_Anim = world().random().range(0, 8);
    if (animator) {
        if (Web_Zipped)
            animator->play("Web_Zip");
        else
            animator->crossFade(sidedState("Let_Go_", Which_Let_Go_Anim + 1, Was_Left), kLetGoFade);
    }
    Play_Let_Go_Anim = true;
    Play_Movement_Anim = false;
}

void WebMechanics::Zip(PlayerController* controller) {
    if (!Web_Zipped) {
        setGravity(controller, allowGravity, kGravity);
        // The timer is refilled while no zip is running, so a zip starts with its full time.
        Web_Zip_Time = kZipTime;
        Set_Web_Zip_Jump = false;
        return;
    }
    if (!Double_Jumped) {
        setSpeeds(controller, kZipSpeed);
        setGravity(controller, allowGravity, kZipGravity);
    }
    if (Web_Zip_Time > 0.0f)
        Web_Zip_Time -= world().deltaTime();
    else
        Web_Zipped = false;
    // Grants the extra jump once per zip; Swing and the branch above clear the mark.
    if (!Set_Web_Zip_Jump) {
        if (controller) controller->Extra_Jump = true;
        Set_Web_Zip_Jump = true;
    }
}

void WebMechanics::Land(PlayerController* controller) {
    Webbed = false;
    Web_Zipped = false;
    webDragged = false;
    // Marks the let-go clip as already played, so walking off a ledge does not start it. Swing
    // clears the mark.
    Play_Let_Go_Anim = true;
    setGravity(controller, allowGravity, kGravity);
    Double_Jumped = false;
    // One closed switch is enough to keep the speeds as they are; the web drag uses the sixth and
    // flight the seventh.
    if (allMovementAllowed()) setSpeeds(controller, kGroundForwardSpeed, kGroundSideSpeed);
    // Ends the chain of swings once per landing: both rope speeds go back to their starting
    // values.
    if (!Revert_Rope_Fall) {
        Rope_Fall_Speed = kRopeFallSpeedMin;
        if (auto* rope = componentOn<RopeMechanics>(Rope_Object)) rope->Rope_Speed = kRopeSpeedRest;
        Revert_Rope_Fall = true;
    }
    if (Allow_Falling_Speed && Allow_Falling_Speed2 && controller)
        controller->jumping.maxFallingSpeed = kFallingCap;
}

bool WebMechanics::groundSensorGrounded() const {
    return GroundDetection::reportsGround(Secondary_Ground_Detector.get());
}

bool WebMechanics::swungOnPole() const {
    const PropSwingMechanics* pole = object().getComponent<PropSwingMechanics>();
    return pole && pole->Swung;
}

bool WebMechanics::allMovementAllowed() const {
    return Allow_Movement && Allow_Movement_2 && Allow_Movement_3 && Allow_Movement_4 && Allow_Movement_5 &&
           Allow_Movement_6 && Allow_Movement_7;
}

RigidBody* WebMechanics::boneBody() const {
    return componentOn<RigidBody>(Rope_Bone);
}

// Resumed after each physics step's simulation, so nothing sees the hero under the street in between.
Routine WebMechanics::KeepAboveStreet() {
    for (;;) {
        co_await nextPhysicsStep();
        // NotSwinging clears Set_Web, so the routine ends by itself on the first resume after
        // release.
        if (!Set_Web) co_return;
        liftAboveStreet();
    }
}

void WebMechanics::liftAboveStreet() {
    SceneObject* stay = Player_Stay.get();
    // If something else has become the hero's parent, its position is left alone.
    if (!stay || transform().parent() != &stay->transform()) return;
    const Vector3 hang = stay->transform().position();
    RaycastHit hit;
    float lift = 0.0f;
    // The ray starts above the hanging point and ends at it, so it finds only ground higher than
    // the hero's feet. Hanging at height 2 with the street at 2.5 gives a lift of 0.5; without a
    // hit the lift is 0 and the hero sits exactly at the hanging point.
    if (Physics::raycast(world(), hang + Vector3::up() * kStreetProbeHeight, Vector3::down(), hit,
                         kStreetProbeHeight, LayerMasks::HeroProbesNoWater, QueryTriggers::Ignore))
        lift = std::max(hit.point.y - hang.y, 0.0f);
    transform().setPosition(hang + Vector3::up() * lift);
    if (!bodyBlockedAt(transform().position())) lastFreeHang_ = transform().position();
}

bool WebMechanics::bodyBlockedAt(Vector3 feet) {
    const CharacterBody* body = object().getComponent<CharacterBody>();
    if (!body) return false;
    // A little inside the capsule, so the street it stands on does not count.
    const float radius = body->radius() * 0.9f;
    // Distance from the centre to each end sphere. Height 2 and radius 0.5 give 0.5, and with the
    // reduced radius of 0.45 the test stops 0.05 short of the feet. A capsule no taller than its
    // width becomes a sphere.
    const float half = std::max(body->height() * 0.5f - body->radius(), 0.0f);
    const Vector3 centre = feet + body->center();
    return !Physics::overlapCapsule(world(), centre - Vector3::up() * half, centre + Vector3::up() * half,
                                    radius, LayerMasks::HeroProbesNoWater, QueryTriggers::Ignore)
                .empty();
}

bool WebMechanics::onAnimationEvent(std::string_view method) {
    static const AnimationEvents<WebMechanics> table{{AnimEvents::WebMove, &WebMechanics::Web_Move}};
    return table.call(*this, method);
}

// Called by the animation event through the table above; without a source or clips it stays
// silent.
void WebMechanics::Web_Move() {
    AudioSource* sound = Web_Move_Sound.get();
    if (!sound || Web_Move_Clips.empty()) return;
    const int last = static_cast<int>(Web_Move_Clips.size()) - 1;
    sound->clip = Web_Move_Clips[static_cast<size_t>(world().random().range(0, last))];
    sound->play();
}

}  // namespace ch
