/*
 * Turns the owned and disabled flags of the game state into effects on the hero's other
 * components, once per frame. onFrame refreshes the flags first, so strength, running speed and
 * flight act on current values. Web shooting takes two stages: a button press on the ground starts
 * the clip, and the clip's event comes back through onAnimationEvent to fire the projectile.
 * Flight runs last and holds off WebMechanics and SideWallRun through their switches for as long
 * as flightToggled is set.
 */
#include "hero/SuperPowerMechanics.h"

#include "contract/InputNames.h"
#include "contract/ObjectNames.h"
#include "contract/PowerNames.h"
#include "game_state/GameManager.h"
#include "hero/GetUpMechanic.h"
#include "hero/GroundDetection.h"
#include "hero/PlayerAttack.h"
#include "hero/PropSwingMechanics.h"
#include "hero/SideWallRun.h"
#include "hero/WebDragMechanic.h"
#include "hero/WebMechanics.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/physics/RigidBody.h"
#include "platform/present/AudioSource.h"
#include "player_controller/PlayerController.h"

namespace ch {

namespace {

// Both values are compared with 1: owned 1 and disabled 0 is active, while 1 and 1, or 0 and 0, is
// not.
bool active(int owned, int disabled) {
    return owned == 1 && disabled != 1;
}

void setSpeeds(PlayerController& controller, float speed) {
    controller.movement.forwardSpeed = speed;
    controller.movement.sideSpeed = speed;
    controller.movement.backSpeed = speed;
}

}  // namespace

void SuperPowerMechanics::onFrame() {
    if (!gameManagerSave.get()) {
        // The frame that looks up the manager does nothing else, so powers start one frame later
        // at the earliest. A failed lookup is repeated on the next frame.
        gameManagerSave = world().find(ObjectNames::GameManager);
        return;
    }
    readPowers();

    TouchInput& input = world().input();
    PlayerController* controller = object().getComponent<PlayerController>();
    Animator* animator = object().getComponent<Animator>();
    const bool onGround = grounded();
    if (webShootEnabled && input.getButtonDown(PowerInputs::WebShoot) && onGround && animator)
        animator->play(PowerStates::WebShoot);

    // Written whether true or false, so losing the power also takes the strength away.
    if (PlayerAttack* attack = playerAttackScript.get()) attack->superStrength = superStrengthEnabled;

    const bool stickPushed =
        input.getAxis(InputAxes::Horizontal) != 0.0f || input.getAxis(InputAxes::Vertical) != 0.0f;
    if (controller)
        controller->movement.running.runSpeedMultiple = superSpeedEnabled ? kSuperRunMultiple : kRunMultiple;
    if (SceneObject* fx = speedFX.get())
        fx->setActive(superSpeedEnabled && onGround && stickPushed && input.getButton(PowerInputs::Sprint));

    flight(controller, stickPushed);
}

void SuperPowerMechanics::readPowers() {
    const SceneObject* save = gameManagerSave.get();
    const GameManager* gm = save ? save->getComponent<GameManager>() : nullptr;
    // Without a GameManager component the four flags keep their last values instead of dropping to
    // false.
    if (!gm) return;
    webShootEnabled = active(gm->Super_Power_2_Owned, gm->Super_Power_2_Disabled);
    superStrengthEnabled = active(gm->Super_Power_3_Owned, gm->Super_Power_3_Disabled);
    superSpeedEnabled = active(gm->Super_Power_4_Owned, gm->Super_Power_4_Disabled);
    flightEnabled = active(gm->Super_Power_5_Owned, gm->Super_Power_5_Disabled);
}

void SuperPowerMechanics::flight(PlayerController* controller, bool stickPushed) {
    // Cleared before the state is sampled below, so losing the power in mid-flight runs the off
    // branch in this same frame.
    if (!flightEnabled) flightToggled = false;
    const bool flyPressed = flightEnabled && world().input().getButtonDown(InputButtons::Fly);
    WebMechanics* web = object().getComponent<WebMechanics>();
    SideWallRun* wallRun = object().getComponent<SideWallRun>();
    Animator* animator = object().getComponent<Animator>();
    const float dt = world().deltaTime();

    // Sampled before the press is applied, so a press changes the branch from the next frame on.
    // With flight off and the key pressed in frame 10, the off branch runs and sets flightToggled;
    // frame 11 is the first to fly.
    const bool on = flightToggled;
    if (web) {
        // While these are false, WebMechanics leaves the falling cap alone and its Land does not
        // restore the ground speeds. The off branch below does not reset the cap of zero;
        // WebMechanics does that once its switches are on again.
        web->Allow_Movement_7 = !on;
        web->Allow_Falling_Speed2 = !on;
    }
    if (wallRun) wallRun->allowFallSpeed = !on;
    if (animator) animator->setBool(PowerParams::Fly, on);
    if (on) {
        if (controller) {
            controller->useSubVector = true;
            controller->jumping.maxFallingSpeed = 0.0f;
            setSpeeds(*controller, kFlightSpeed);
        }
        if (!stickPushed && animator) animator->play(PowerStates::FlyIdle);
        if (animator) animator->setBool(PowerParams::Flying, stickPushed);
        currentlyFlying = stickPushed;
        // The camera's whole rotation is copied, pitch included, so the hero can be tilted when
        // flight ends.
        if (SceneObject* camera = playerCamera.get()) transform().setRotation(camera->transform().rotation());
        if (flyPressed) flightToggled = false;
        if (auto* getUp = object().getComponent<GetUpMechanic>()) getUp->fallTime = 0.0f;
        // Refilled on each flying frame, so the straightening time starts to run down only after
        // flight.
        fixingRot = kStraightenTime;
    } else {
        if (controller) controller->useSubVector = false;
        if (animator) animator->setBool(PowerParams::Flying, false);
        currentlyFlying = false;
        if (fixingRot > 0.0f) {
            // Keeps the heading and drops the tilt: angles of (30, 90, 0) become (0, 90, 0).
            transform().setRotation(Quaternion::Euler(0.0f, transform().eulerAngles().y, 0.0f));
            fixingRot -= dt;
        }
        if (flyPressed) flightToggled = true;
    }

    // After the press, so that flight switched on while climbing or swinging ends at once.
    const PropSwingMechanics* pole = object().getComponent<PropSwingMechanics>();
    if ((controller && controller->currentlyClimbingWall) || (pole && pole->Prop_Swinging))
        flightToggled = false;
}

bool SuperPowerMechanics::grounded() const {
    // The ground sensor is the one wired to WebDragMechanic, so a hero without that component
    // counts as not grounded.
    const WebDragMechanic* drag = object().getComponent<WebDragMechanic>();
    return drag && GroundDetection::reportsGround(drag->secondaryGroundDetector.get());
}

bool SuperPowerMechanics::onAnimationEvent(std::string_view method) {
    static const AnimationEvents<SuperPowerMechanics> table{
        {PowerEvents::WebShoot, &SuperPowerMechanics::Web_Shoot}};
    return table.call(*this, method);
}

void SuperPowerMechanics::Web_Shoot() {
    // The sound comes before the projectile checks, so it plays even when the prefab or the spawn
    // point is missing.
    if (const WebDragMechanic* drag = object().getComponent<WebDragMechanic>()) {
        AudioSource* sound = drag->webSound.get();
        if (sound && !drag->webClips.empty()) {
            const int last = static_cast<int>(drag->webClips.size()) - 1;
            sound->clip = drag->webClips[static_cast<size_t>(world().random().range(0, last))];
            sound->play();
        }
    }
    const SceneObject* prefab = webProjectilePrefab.get();
    const SceneObject* spawn = webSpawn.get();
    if (!prefab || !spawn) return;
    const Transform& at = spawn->transform();
    SceneObject& shot = world().spawn(*prefab, at.position(), at.rotation());
    webProjectileClone = &shot;
    if (auto* body = shot.getComponent<RigidBody>()) body->addForce(at.forward() * kWebShootForce);
}

}  // namespace ch
