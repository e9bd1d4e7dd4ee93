/*
 * Runs the dodge on two countdowns: allowDefendTime must run out on clear ground before the button
 * can start defendTime, and defendTime then drives the dash. The second half of the step turns
 * defendTime into the movement lock, the camera lock and the defending flag, so these match the
 * timer as the step leaves it. Touching a wall or losing the ground ends the dash in that same
 * step.
 */
#include "hero/DefendMechanic.h"

#include "contract/InputNames.h"
#include "contract/PowerNames.h"
#include "hero/CameraController.h"
#include "hero/GroundDetection.h"
#include "hero/WallDetection.h"
#include "hero/WebMechanics.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "player_controller/PlayerController.h"

namespace ch {

void DefendMechanic::onPhysicsStep() {
    const float dt = world().deltaTime();
    if (!touchingWall() && GroundDetection::reportsGround(secondaryGroundDetector.get())) {
        // One branch runs per step, so the step that sees the button only arms the timers; the
        // hero first moves in the step after.
        if (allowDefendTime > 0.0f) {
            allowDefendTime -= dt;
        } else if (defendTime > 0.0f) {
            defendTime -= dt;
            dash(dt);
        } else if (allowDefending && world().input().getButton(InputButtons::Defend)) {
            defendTime = kDashTime;
            playDefendAnim = kDodgeAnimTime;
        }
    } else {
        // Rewritten on every blocked step, so the settling time counts from the last one.
        defendTime = 0.0f;
        allowDefendTime = kSettleTime;
    }

    // Outside the ground test, so the animation requests run out their 0.2 s even if the dash is
    // cut short.
    if (playDefendAnim > 0.0f) {
        playDefendAnim -= dt;
        if (auto* animator = object().getComponent<Animator>()) animator->play(PowerStates::Dodge);
    }

    WebMechanics* web = object().getComponent<WebMechanics>();
    CameraController* camera = playerCameraScript.get();
    if (defendTime <= 0.0f) {
        // Follows the hero only while no dash time is left, so it is not moved here during a dash.
        if (SceneObject* follow = defendFollow.get())
            follow->transform().setPositionAndRotation(transform().position(), transform().rotation());
        if (web) web->Allow_Movement_5 = true;
        if (camera) camera->allowCamRot2 = true;
        defending = false;
    } else {
        if (web) web->Allow_Movement_5 = false;
        if (auto* controller = object().getComponent<PlayerController>()) {
            controller->movement.forwardSpeed = 0.0f;
            controller->movement.sideSpeed = 0.0f;
            controller->movement.backSpeed = 0.0f;
        }
        if (camera) camera->allowCamRot2 = false;
        defending = true;
    }
}

bool DefendMechanic::touchingWall() const {
    const SceneObject* o = wallDetector.get();
    const WallDetection* wall = o ? o->getComponent<WallDetection>() : nullptr;
    return wall && wall->touchingWall;
}

void DefendMechanic::dash(float dt) {
    const SceneObject* point = defendPoint.get();
    if (!point) return;
    const Transform& target = point->transform();
    // MoveTowards stops at the point without overshooting. A 0.02 s step moves at most 0.2 m,
    // while the rotation is taken over at once.
    transform().setPositionAndRotation(
        Vector3::MoveTowards(transform().position(), target.position(), kDashSpeed * dt), target.rotation());
}

}  // namespace ch
