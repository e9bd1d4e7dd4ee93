/*
 * Starts a pole swing when the touched prop has a live collider and the `Prop_Time` cooldown has
 * run out, then runs either `swing()` or `notSwinging()` each frame. The two share their timers:
 * each refills the ones the other counts down, so every phase starts with full times. Releasing
 * the hero happens once, on the first frame after a swing, while web input and gravity come back
 * later on their own delays.
 */
#include "hero/PropSwingMechanics.h"

#include "contract/AnimationNames.h"
#include "hero/ComponentOn.h"
#include "hero/GroundDetection.h"
#include "hero/RopeMechanics.h"
#include "hero/StreetPropDetector.h"
#include "hero/WebMechanics.h"
#include "hero/WebTouch.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Collider.h"
#include "player_controller/PlayerController.h"

namespace ch {

namespace {

bool reportsProp(const Ref<SceneObject>& sensor) {
    const StreetPropDetector* d = componentOn<StreetPropDetector>(sensor);
    return d && d->Prop_Detected;
}

}  // namespace

void PropSwingMechanics::onFrame() {
    PlayerController* controller = object().getComponent<PlayerController>();
    WebTouch* touch = componentOn<WebTouch>(Web_Touch);
    SceneObject* prop = touch ? touch->Target_Prop.get() : nullptr;
    const Collider* propCollider = prop ? prop->getComponent<Collider>() : nullptr;
    // A collider that `swing()` has switched off fails this test, so the pole in use cannot start
    // another swing.
    if (propCollider && propCollider->isActiveAndEnabled() && touch->Prop_Detected && Prop_Time <= 0.0f)
        Prop_Swinging = true;

    if (Prop_Swinging)
        swing(controller, prop);
    else
        notSwinging(controller);

    WebMechanics* web = object().getComponent<WebMechanics>();
    // Checked after `swing()`, so ground contact or a running web clears the flag even on a frame
    // that has just set it.
    if (web && (GroundDetection::reportsGround(web->Secondary_Ground_Detector.get()) || web->Webbing))
        Swung = false;

    // `notSwinging()` opens this window at release; while it lasts, the three speeds are written
    // again every frame.
    if (Setting_Let_Go_Force > 0.0f) {
        if (controller) {
            controller->movement.forwardSpeed = kLetGoSpeed;
            controller->movement.sideSpeed = kLetGoSpeed;
            controller->movement.backSpeed = kLetGoSpeed;
        }
        Setting_Let_Go_Force -= world().deltaTime();
    }
}

void PropSwingMechanics::swing(PlayerController* controller, SceneObject* prop) {
    const float dt = world().deltaTime();
    WebMechanics* web = object().getComponent<WebMechanics>();
    if (web) web->Allow_Web_Input_1 = false;
    setHeld(controller, true);
    Swung = true;

    if (Play_Anim > 0.0f) {
        Play_Anim -= dt;
        // Centres the hero on the pole but keeps the height: a pole at (4, 0, 7) and a hero at (3,
        // 12, 6) give (4, 12, 7).
        if (prop) {
            const Vector3 pole = prop->transform().position();
            const Vector3 here = transform().position();
            transform().setPosition({pole.x, here.y, pole.z});
        }
        // Takes only the camera's yaw, so its pitch does not tilt the hero.
        if (SceneObject* camera = Player_Camera.get())
            transform().setRotation(Quaternion::Euler(0.0f, camera->transform().eulerAngles().y, 0.0f));
        if (Animator* animator = object().getComponent<Animator>()) {
            // The left sensor wins when both report a prop.
            if (reportsProp(Prop_Left_Detect))
                animator->play(AnimStates::PropSwingLeft);
            else if (reportsProp(Prop_Right_Detect))
                animator->play(AnimStates::PropSwingRight);
        }
    }

    // The rope gains build on the current values, so the latch limits them to one step per swing;
    // `notSwinging()` clears it.
    if (!Add_Swing_Force) {
        if (web) {
            web->Rope_Fall_Speed += kRopeFallSpeedStep;
            if (auto* rope = componentOn<RopeMechanics>(web->Rope_Object)) rope->Rope_Speed += kRopeSpeedStep;
        }
        Add_Swing_Force = true;
    }

    Set_Prop_Swing_Off = false;
    // Refilled on every swing frame, so the cooldown and the input and gravity delays count from
    // the end of the swing, not its start.
    Prop_Time = kPropTime;
    Web_Input_Time = kWebInputTime;
    Set_Web_Input = false;
    if (controller) controller->gravity = kSwingGravity;
    Temporary_Gravity_Time = kTemporaryGravity;
    Set_Default_Gravity = false;

    // The pole's collider stays on for the first moments. Once off, it is remembered in
    // `switchedOffProp_`, because the touch target may have changed by the time it must be
    // switched on again.
    if (Collide_Off_Time > 0.0f) {
        Collide_Off_Time -= dt;
    } else if (Collider* collider = prop ? prop->getComponent<Collider>() : nullptr) {
        collider->setEnabled(false);
        switchedOffProp_ = collider;
    }

    // The swing ends on the frame after the timer runs out: 0.01 s left at dt 0.02 gives -0.01
    // now, and the next frame clears the flag.
    if (Swing_Time > 0.0f)
        Swing_Time -= dt;
    else
        Prop_Swinging = false;
}

void PropSwingMechanics::notSwinging(PlayerController* controller) {
    const float dt = world().deltaTime();
    Play_Anim = kPlayAnim;
    Swing_Time = kSwingTime;
    Add_Swing_Force = false;

    // Release runs once per swing; repeating it would keep refilling the let-go window and
    // granting extra jumps.
    if (!Set_Prop_Swing_Off) {
        setHeld(controller, false);
        Setting_Let_Go_Force = kLetGoTime;
        if (controller) controller->Extra_Jump = true;
        if (Collider* collider = switchedOffProp_.get()) collider->setEnabled(true);
        switchedOffProp_ = nullptr;
        Set_Prop_Swing_Off = true;
    }

    Prop_Time -= dt;
    Web_Input_Time -= dt;
    if (Web_Input_Time <= 0.0f && !Set_Web_Input) {
        if (WebMechanics* web = object().getComponent<WebMechanics>()) web->Allow_Web_Input_1 = true;
        Set_Web_Input = true;
    }
    Temporary_Gravity_Time -= dt;
    if (Temporary_Gravity_Time <= 0.0f && !Set_Default_Gravity) {
        if (controller) controller->gravity = kDefaultGravity;
        Set_Default_Gravity = true;
    }
    Collide_Off_Time = kCollideOffTime;
}

void PropSwingMechanics::setHeld(PlayerController* controller, bool held) {
    if (controller) controller->setEnabled(!held);
    if (auto* body = object().getComponent<CharacterBody>()) body->setEnabled(!held);
}

}  // namespace ch
