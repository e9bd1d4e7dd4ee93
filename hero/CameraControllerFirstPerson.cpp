/*
 * Turns the first-person view on and off and drives it while it is on. FirstPersonState settles
 * inFirstPersonMode first, because the placement, the object switching and the look input after it
 * all read that flag. The look angles are shared state: input drives them while the look is
 * active, and otherwise they are copied from the hero, so the look starts from the hero's heading.
 * The crouch keys and FirstPersonHeight feed firstPersonCameraHeight, which the placements here
 * use as eye height. FirstPersonLateStep then places the camera once more from the hero pose it is
 * given.
 */
#include <cmath>

#include "contract/InputNames.h"
#include "hero/CameraController.h"
#include "hero/CameraControllerParts.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"

// The camera's first-person view: at the hero's eyes (over the bottom of the body while swimming),
// turned by the look input within its pitch limits, lowered while crouching, with its two object lists
// switched on entry and exit.

namespace ch {

using camera_parts::lookPoint;
using camera_parts::turnTo;
using camera_parts::unwrapPitch;

namespace {

/// Wraps once into -360..360 (the look angles grow by small steps).
float wrap(float a) {
    if (a < -360.0f) a += 360.0f;
    if (a > 360.0f) a -= 360.0f;
    return a;
}

// Wrapping comes before clamping, so with limits -68..68 an angle of 365 becomes 5 instead of
// sticking at 68. An angle of 350 is already inside the wrap range and clamps to 68, not to -10.
float limitAngle(float angle, int lo, int hi) {
    return Mathf::Clamp(wrap(angle), static_cast<float>(lo), static_cast<float>(hi));
}

const char* const kMissingObjectStart = "<color=red>The gameObject: </color>";
const char* const kMissingObjectEnd = "<color=red> does not exist</color>";

}  // namespace

// Overwrites all three look angles, discarding any look input gathered so far. In water the swim
// pitch is shifted by 90 degrees plus the configured offset: a yDeg of 100 with an offset of 0
// gives a pitch of 10. A hero without a controller does not count as in water, so pc is set
// wherever it is read here.
void CameraController::heroFirstPersonAngles(const Hero& h) {
    if (h.inWater()) {
        xFpDeg = h.pc->xDeg;
        yFpDeg = yFpDeg2 = h.pc->yDeg - h.pc->swimming.firstPerson.cameraAngleOffset - 90.0f;
    } else {
        xFpDeg = h.euler.y;
        yFpDeg = yFpDeg2 = h.euler.x;
    }
}

// Seeds the angles from the camera's own rotation, not the hero's. The eye height starts at its
// standing value, so the first FirstPersonHeight call has no gap to close unless a crouch is
// already on.
void CameraController::FirstPersonStartValues(const Hero& h) {
    const Vector3 e = transform().eulerAngles();
    xFpDeg = e.y;
    yFpDeg = yFpDeg2 = h.inWater() ? e.x - h.pc->swimming.firstPerson.cameraAngleOffset - 90.0f : e.x;
    // If both modes are set to start switched on, the orbit wins and first person stays off.
    if (firstPerson.switchToFirstPersonIfInputButtonPressed &&
        firstPerson.startOffInFirstPersonModeForSwitching && !mouseOrbit.startOffMouseOrbitingForSwitching)
        firstPersonButtonPressed = firstPersonStart = true;
    oldXFpDeg = e.y;
    firstPersonCameraHeight = firstPerson.cameraHeight;
}

void CameraController::FirstPersonCrouchKeys() {
    const Hero h = hero();
    const FirstPerson::Crouching& c = firstPerson.crouching;
    // With a controller and crouchWithPlayerIfPossible set, the hero's own crouch decides the
    // height, so the camera's crouch flags are held off.
    if (!c.allowCrouching || (h.pc && c.crouchWithPlayerIfPossible)) {
        canCrouch = crouching = false;
        return;
    }
    const TouchInput& in = world().input();
    // Both keys in one frame toggle once.
    if (!in.getKeyDown(KeyCode::CrouchA) && !in.getKeyDown(KeyCode::CrouchB)) return;
    // Going down needs no test, but standing up needs head room. A blocked press is dropped rather
    // than remembered, so the key has to be pressed again once there is room.
    if (!canCrouch)
        canCrouch = crouching = true;
    else if (!crouchHeadRoomBlocked(h))
        canCrouch = crouching = false;
}

bool CameraController::crouchHeadRoomBlocked(const Hero& h) {
    if (!h.t) return false;
    // From the crouched first-person point up to where the standing one would be.
    const Vector3 base = h.position - h.forward * firstPerson.cameraDistance;
    const Vector3 from = base + Vector3{0.0f, firstPersonCameraHeight, 0.0f};
    const Vector3 to = base + Vector3{0.0f, firstPerson.cameraHeight, 0.0f};
    // At standing height both ends coincide and there is nothing to probe. The threshold is a
    // squared length, so it stands for 0.00001 m.
    if ((to - from).sqrMagnitude() < 1e-10f) return false;
    RaycastHit hit;
    return Physics::linecast(world(), from, to, hit, collisionLayers, QueryTriggers::Ignore);
}

void CameraController::FirstPersonHeight(const Hero& h) {
    const FirstPerson::Crouching& c = firstPerson.crouching;
    if (!c.allowCrouching) {
        firstPersonCameraHeight = firstPerson.cameraHeight;
    } else {
        const bool crouched = h.pc && c.crouchWithPlayerIfPossible ? h.pc->crouching : crouching;
        const float goal =
            crouched ? firstPerson.cameraHeight * c.crouchCameraHeightMultiple : firstPerson.cameraHeight;
        // Closes a share of the remaining gap per call, so the move slows towards its end. With a
        // speed of 8 and a delta of 0.02 s the share is 0.16: from 1.15 towards 0.805 the first
        // call gives about 1.095.
        firstPersonCameraHeight =
            Mathf::Lerp(firstPersonCameraHeight, goal, c.crouchSpeed * world().deltaTime());
    }
    const float y = transform().position().y;
    // This tests the camera's own crouch flag, so oldYPos freezes at the last height before that
    // crouch but keeps tracking during a crouch taken from the hero.
    if (!crouching)
        oldYPos = y;
    else
        newYPos = oldYPos + (y - oldYPos);
}

void CameraController::FirstPersonState(const Hero& h) {
    CheckingIfFirstPersonMode(h);
    SettingFirstPersonPosition(h);
    ObjectEnablingDisabling();
    FirstPersonModeMouseOrbiting(h);
}

void CameraController::CheckingIfFirstPersonMode(const Hero& h) {
    const FirstPerson& fp = firstPerson;
    const bool permanent = fp.alwaysUseFirstPerson && !follow.alwaysFollow && !mouseOrbit.alwaysMouseOrbit;
    const bool toggled = fp.switchToFirstPersonIfInputButtonPressed && firstPersonButtonPressed;
    // Counts calls, not seconds. Leaving first person in water resets it to 0 below, so the
    // recentring at the end of this method runs for about five calls. Its start value of 5 keeps
    // that from running at startup.
    outOfFPInWaterTimer += 0.2f;
    if ((permanent || toggled) && !lockOnHolds()) {
        inFirstPersonMode = true;
        firstPersonModeWasTrueLastUpdate = true;
    } else {
        inFirstPersonMode = false;
        // The flag from the previous call makes this a single snap on the way out of the mode. In
        // water the hero's up axis serves as the look direction, so stepping back along it puts
        // the camera behind the swimmer.
        if (firstPersonModeWasTrueLastUpdate && h.inWater()) {
            // Out of first person while swimming: straight behind the hero at once.
            Transform& cam = transform();
            outOfFPInWaterTimer = 0.0f;
            cam.setLocalRotation(
                Quaternion::Slerp(cam.localRotation(), Quaternion::identity(), world().deltaTime()));
            lookDir = h.up;
            lookAt = h.position;
            playerPos = h.position - h.up * fp.cameraDistance + Vector3{0.0f, firstPersonCameraHeight, 0.0f};
            cam.setPosition(playerPos);
            cam.setEulerAngles(h.euler);
            turnTo(cam, lookPoint(lookAt, follow.playerHeight, 1.0f));
            SetMouseOrbitValues();
        }
        firstPersonModeWasTrueLastUpdate = false;
    }
    if (outOfFPInWaterTimer < 1.0f) {
        RecentrePlacement(h);
        SetMouseOrbitValues();
        heroFirstPersonAngles(h);
        fpOrbitRotation = h.rotation;
    }
}

void CameraController::SettingFirstPersonPosition(const Hero& h) {
    if (!inFirstPersonMode) return;
    Transform& cam = transform();
    fpPosition =
        h.position - h.forward * firstPerson.cameraDistance + Vector3{0.0f, firstPersonCameraHeight, 0.0f};
    cam.setPosition(fpPosition);
    atFPPoint = false;
    // With the look input enabled, FirstPersonModeMouseOrbiting sets the rotation later in the
    // same chain.
    if (firstPerson.mouseOrbiting.mouseOrbitInFirstPersonMode) return;
    fpRotation = h.euler;
    cam.setRotation(Quaternion::Euler(fpRotation.x - (h.inWater() ? 45.0f : 0.0f), fpRotation.y, 0.0f));
}

// objectsFinished latches each switch, so the lists are applied once per entry and once per exit,
// and other code may change the objects in between. An object in both lists ends up on in first
// person and off afterwards, because the enable list is handled second.
void CameraController::ObjectEnablingDisabling() {
    auto& toDisable = firstPerson.objectsToDisableInFirstPerson;
    auto& toEnable = firstPerson.objectsToEnableInFirstPerson;
    auto pass = [&](std::vector<Ref<SceneObject>>& list, bool on, bool entering) {
        for (const Ref<SceneObject>& entry : list) {
            if (SceneObject* o = entry.get())
                o->setActive(on);
            else if (entering && !currentlyEnablingAndDisablingObjects)
                objectWarning = true;
        }
    };
    if (inFirstPersonMode) {
        if (!objectsFinished) {
            pass(toDisable, false, true);
            pass(toEnable, true, true);
            objectsFinished = true;
            currentlyEnablingAndDisablingObjects = true;
        }
    } else {
        if (objectsFinished) {
            pass(toDisable, true, false);
            pass(toEnable, false, false);
            objectsFinished = false;
        }
        currentlyEnablingAndDisablingObjects = false;
    }
    if (!objectWarning) return;
    // An empty slot and a removed object both read as empty: their text form is empty.
    for (const auto* list : {&toDisable, &toEnable})
        for (const Ref<SceneObject>& entry : *list)
            if (!entry) world().log().line(std::string(kMissingObjectStart) + "\"\"" + kMissingObjectEnd);
    objectWarning = false;
}

void CameraController::FirstPersonModeMouseOrbiting(const Hero& h) {
    const FirstPerson::MouseOrbiting& mo = firstPerson.mouseOrbiting;
    // Without an active look the angles follow the hero, so the first step with look input starts
    // from the hero's heading and not from a stale one.
    if (!inFirstPersonMode || !mo.mouseOrbitInFirstPersonMode || lockOnHolds() || turningToClimb) {
        heroFirstPersonAngles(h);
        goneThroughFirstPersonUpdate = false;
        return;
    }
    const TouchInput& in = world().input();
    const float lookX = in.getAxis(InputAxes::MouseX), lookY = in.getAxis(InputAxes::MouseY);
    // The step is a fixed 0.02 per call, not the frame delta: full deflection at a speed of 200
    // turns 4 degrees a call.
    xFpDeg += lookX * mo.xSpeed * 0.02f;
    yFpDeg = unwrapPitch(yFpDeg + lookY * mo.ySpeed * -0.02f);

    const auto* swim = h.pc ? &h.pc->swimming.firstPerson : nullptr;
    if (h.inWater() && !swim->allowMovement) {
        const auto& limits = swim->rotationLimitsIfMovementIsNotAllowed;
        if (xFpDeg >= 180.0f) xFpDeg = 360.0f - xFpDeg;
        // The yaw window is centred on oldXFpDeg, the yaw of the last step without this limit,
        // which the other branch keeps up to date.
        xFpDeg = Mathf::Clamp(wrap(xFpDeg), oldXFpDeg + static_cast<float>(limits.xMinLimit),
                              oldXFpDeg + static_cast<float>(limits.xMaxLimit));
        yFpDeg = limitAngle(yFpDeg, limits.yMinLimit, limits.yMaxLimit);
    } else {
        // The ledge-climb companion's yaw limit applies only when one is on the hero; ours has none.
        yFpDeg = limitAngle(yFpDeg, mo.yMinLimit, mo.yMaxLimit);
        oldXFpDeg = xFpDeg;
    }
    Transform& cam = transform();
    fpOrbitRotation = Quaternion::Euler(yFpDeg, xFpDeg, 0.0f);
    cam.setRotation(fpOrbitRotation);

    // Follow values for a later return to following.
    const float ch = follow.cameraHeight;
    lookDir = h.forward;
    playerYDeg = h.pc ? h.pc->yDeg : 0.0f;
    // Below a swim pitch of 90 the two forward terms cancel and the goal is the hero's position
    // minus up times cameraDistance. From 90 on they add up, moving it back by twice the camera
    // height.
    playerOffset = h.position + h.forward * (playerYDeg >= 90.0f ? -ch : ch);
    playerPos = playerOffset - h.forward * ch - h.up * cameraDistance;
    BlendLookDirection(h, h.up, true);
    lookAt = h.position;
    SetMouseOrbitValues();

    // Runs beside yFpDeg but keeps the orbiting limits even where the swim limits hold yFpDeg.
    // RecentrePlacement uses the gap between the two.
    yFpDeg2 = limitAngle(unwrapPitch(yFpDeg2 + lookY * mo.ySpeed * -0.02f), mo.yMinLimit, mo.yMaxLimit);
    goneThroughFirstPersonUpdate = true;
}

void CameraController::FirstPersonLateStep(const Hero& h) {
    if (!inFirstPersonMode) return;
    Transform& cam = transform();
    const float eye = firstPersonCameraHeight;
    fpPosition = h.inWater()
                     ? h.pc->colliderBottom + h.up * eye + Vector3{0.0f, firstPerson.cameraDistance, 0.0f}
                     : h.position - h.forward * firstPerson.cameraDistance + Vector3{0.0f, eye, 0.0f};
    cam.setPosition(fpPosition);
    if (firstPerson.mouseOrbiting.mouseOrbitInFirstPersonMode && !turningToClimb) return;
    heroFirstPersonAngles(h);
    const float yaw = h.euler.y;
    // Both tests together mean a yaw of 270 or more, so 300 becomes -60.
    if (!h.inWater() && yaw - 90.0f >= 180.0f && yaw + 90.0f >= 180.0f) xFpDeg -= 360.0f;
    fpOrbitRotation = h.rotation;
    if (!h.inWater()) {
        fpRotation = h.euler;
    } else {
        fpRotation = {playerYDeg - 60.0f, yaw, h.euler.z};
        // A playerYDeg of 80 gives a pitch of 20 from the line above. In this case the sum is 240
        // minus playerYDeg, so 100 gives 140.
        if (h.pc->yDeg >= 90.0f && h.euler.x != 90.0f) fpRotation.x = (185.0f - playerYDeg) + 55.0f;
    }
    cam.setEulerAngles(fpRotation);
}

// Flips firstPersonStart alone. CheckingIfFirstPersonMode reads firstPersonButtonPressed, so the
// view does not change until that flag follows.
void CameraController::FirstPersonToggle() {
    if (!firstPerson.switchToFirstPersonIfInputButtonPressed)
        firstPersonStart = false;
    else if (world().input().getButtonDown(firstPerson.firstPersonInputButton))
        firstPersonStart = !firstPersonStart;
}

}  // namespace ch
