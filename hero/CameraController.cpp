/*
 * Moves the camera around the hero. Each physics step takes one `Hero` snapshot and derives a
 * pivot (`playerOffset`), a goal (`playerPos`) and a look point (`lookAt`), then eases the camera
 * toward the goal and turns it. The stages share these fields, so their order matters: pivot,
 * lock-on and climbing values, goal, first person, move, orbit, swim angles. Orbit keeps its own
 * angles and distance; while off it copies the camera's pose, so switching it on starts from the
 * current view. Late frames flip the mode flags that the next physics step reads.
 */
#include "hero/CameraController.h"

#include <cmath>

#include "hero/CameraControllerParts.h"

#include "game_state/GameManager.h"
#include "hero/GroundDetection.h"
#include "hero/PadDetector.h"
#include "hero/WebMechanics.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/present/Camera.h"
#include "player_controller/PlayerController.h"

namespace ch {

using camera_parts::lookPoint;
using camera_parts::turnTo;
using camera_parts::unwrapPitch;

// The pose is copied once, so the stages of a step work from the same values. Without a player the
// early return skips everything, and callers test `t` before using the rest.
CameraController::Hero CameraController::hero() const {
    Hero h;
    SceneObject* p = player.get();
    if (!p) return h;
    h.t = &p->transform();
    h.pc = p->getComponent<PlayerController>();
    h.web = p->getComponent<WebMechanics>();
    h.grounded = h.web && GroundDetection::reportsGround(h.web->Secondary_Ground_Detector.get());
    h.position = h.t->position();
    h.rotation = h.t->rotation();
    h.forward = h.t->forward();
    h.up = h.t->up();
    h.right = h.t->right();
    h.euler = h.t->eulerAngles();
    return h;
}

bool CameraController::sideScrollLocked() const {
    return follow.sideScrolling.lockZAxis || follow.sideScrolling.lockXAxis;
}

// With both locks set this is false, so `Following1` takes its free-camera goal although
// `sideScrollLocked` is true.
bool CameraController::exactlyOneSideLock() const {
    return follow.sideScrolling.lockZAxis != follow.sideScrolling.lockXAxis;
}

// Entries 0 to 3 are the near plane's corners in the order bottom left, top left, top right,
// bottom right, so i and (i + 1) % 4 bound an edge; `CompensateForWalls` relies on that.
// `dimensions` receives width, height and half the diagonal: 0.4 by 0.3 gives 0.25.
std::array<Vector3, 8> CameraController::CalculateViewFrustum(const Camera& cam, Vector3& dimensions) {
    const float n = cam.nearClipPlane;
    std::array<Vector3, 8> f{};
    f[0] = cam.viewportToWorldPoint({0.0f, 0.0f, n});
    f[1] = cam.viewportToWorldPoint({0.0f, 1.0f, n});
    f[2] = cam.viewportToWorldPoint({1.0f, 1.0f, n});
    f[3] = cam.viewportToWorldPoint({1.0f, 0.0f, n});
    const auto planes = cam.frustumPlanes();
    auto normal = [&](Camera::PlaneIndex i) { return planes[i].normal; };
    // Two adjoining planes' normals cross along the line where the planes meet, so entries 4 to 7
    // are directions, not points.
    f[4] = Vector3::Cross(normal(Camera::kLeft), normal(Camera::kBottom));
    f[5] = Vector3::Cross(normal(Camera::kTop), normal(Camera::kLeft));
    f[6] = Vector3::Cross(normal(Camera::kRight), normal(Camera::kTop));
    f[7] = Vector3::Cross(normal(Camera::kBottom), normal(Camera::kRight));
    const Vector3 centre = cam.viewportToWorldPoint({0.5f, 0.5f, n});
    dimensions = {Vector3::Distance(f[0], f[3]), Vector3::Distance(f[1], f[0]),
                  Vector3::Distance(f[0], centre)};
    return f;
}

void CameraController::onStart() {
    const Hero h = hero();
    Transform& cam = transform();
    following = true;
    lockedOn = false;
    if (h.t) {
        lookDir = h.forward;
        playerOffset = h.position + h.up * follow.cameraHeight;
        // The orbit's limit is the camera distance plus a margin that shrinks with d. For
        // `cameraDistance` 3 and d 3, k is 1.5 and the margin 1.5 * 0.73 / 1.8577 / 3 = 0.196,
        // about 3.2 in all.
        const float d = Vector3::Distance(cam.position(), h.position);
        const float k = Mathf::SafeDiv(1.5f, cameraDistance) + 1.0f;
        mouseOrbitMaxDistance = cameraDistance + Mathf::SafeDiv(k * 0.73f / 1.8577f, d);
    } else {
        mouseOrbitMaxDistance = cameraDistance;
    }
    mouseOrbitMinDistance = mouseOrbit.minZoomInDistance;
    currentDistance = desiredDistance = correctedDistance = mouseOrbitMaxDistance;
    SetMouseOrbitValues();
    if (mouseOrbit.switchToMouseOrbitIfInputButtonPressed && mouseOrbit.startOffMouseOrbitingForSwitching)
        mouseOrbitButtonPressed = mouseOrbitStart = true;
    FirstPersonStartValues(h);
}

void CameraController::onFrame() {
    FirstPersonCrouchKeys();
}

void CameraController::onPhysicsStep() {
    const Hero h = hero();
    Camera* cam = object().getComponent<Camera>();
    if (!h.t || !cam) return;
    CamHeightDist(h, *cam);
    LockOnValues(h);
    Following1(h);
    LockingOn1(h);
    ArrowPointer();
    // Both pressed flags are derived here, before the move and the orbit read them, so a toggle
    // from a late frame applies to both.
    mouseOrbitButtonPressed = mouseOrbit.switchToMouseOrbitIfInputButtonPressed && mouseOrbitStart;
    firstPersonButtonPressed = firstPerson.switchToFirstPersonIfInputButtonPressed && firstPersonStart;
    FirstPersonState(h);
    FollowingPlayerAndLockingOn(h);
    MouseOrbitMode(h);
    SwimAngles(h);
}

void CameraController::onLateFrame() {
    const Hero h = hero();
    if (h.t) FirstPersonLateStep(h);
    // Overwritten on each late frame, so a lasting change of the orbit height has to go into
    // `MainCameraHeight`.
    mouseOrbit.cameraHeight = MainCameraHeight;
    if (!mouseOrbit.switchToMouseOrbitIfInputButtonPressed)
        mouseOrbitStart = false;
    else if (world().input().getButtonDown(mouseOrbit.mouseOrbitInputButton))
        mouseOrbitStart = !mouseOrbitStart;
    FirstPersonToggle();
}

void CameraController::GettingMouseOrbitDistances(const Hero& h) {
    const float c = cameraDistance, hh = follow.cameraHeight;
    // `position` is where the orbit last put the camera, or the camera's own position copied while
    // orbit was off.
    const float d = Vector3::Distance(position, h.position);
    float k, q;
    if (c >= 0.6f) {
        k = Mathf::SafeDiv(1.5f, c) + 1.0f;
        q = 1.8577f;
    } else if (c >= 0.4f) {
        k = c + 1.0f;
        q = 0.84f;
    } else {
        k = c + 20.0f;
        q = 10.9338f;
    }
    // Both forms give 1 at height 1, so the limit does not jump there; height 0.5 gives 0.7 and
    // height 2 gives 1.35.
    const float scale = hh <= 1.0f ? 0.4f + 0.6f * hh : 0.65f + 0.35f * hh;
    mouseOrbitMaxDistance = (c + Mathf::SafeDiv(k * 0.73f / q, d)) * scale;
    mouseOrbitMinDistance = mouseOrbit.minZoomInDistance;
}

void CameraController::CamHeightDist(const Hero& h, Camera& cam) {
    FirstPersonHeight(h);
    GettingMouseOrbitDistances(h);
    viewFrustum = CalculateViewFrustum(cam, nearClipDimensions);

    // The flag has hysteresis, which keeps the water pivot below from flickering between two
    // forms. Pitch from 90 up to 180 sets it and 60 or less clears it. At 70 a held positive
    // vertical input (negative with `invertYRotation`) leaves it as it was, and letting go clears
    // it. Other angles keep it.
    const float pitch = transform().eulerAngles().x;
    if (pitch >= 90.0f && pitch < 180.0f) {
        camTooRotated = true;
    } else if (pitch <= 60.0f) {
        camTooRotated = false;
    } else if (pitch <= 75.0f) {
        const float v = world().input().getAxis(InputAxes::Vertical);
        const bool invert = h.pc && h.pc->swimming.invertYRotation;
        if (!(invert ? v < 0.0f : v > 0.0f)) camTooRotated = false;
    }

    const float ch = follow.cameraHeight;
    if (!h.inWater()) {
        playerOffset = h.position + h.up * ch;
    } else if (!camTooRotated && !sideScrollLocked()) {
        playerOffset = h.position - h.forward * ch;
    } else {
        SceneObject& p = *player;
        auto* body = p.getComponent<CharacterBody>();
        // An enabled character body decides the height; otherwise, on a rigid body, the first
        // enabled capsule, sphere or box does. If none qualifies, the earlier height stays.
        if (body && body->enabled()) {
            playerColliderHeight = body->center().y;
        } else if (p.getComponent<RigidBody>()) {
            for (Collider* c : p.getComponents<Collider>()) {
                if (!c->enabled()) continue;
                if (dynamic_cast<CapsuleCollider*>(c) || dynamic_cast<SphereCollider*>(c) ||
                    dynamic_cast<BoxCollider*>(c)) {
                    playerColliderHeight = c->center().y;
                    break;
                }
            }
        }
        const Vector3 axis = sideScrollLocked() ? transform().forward() : h.up;
        playerOffset = h.position - axis * (ch - playerColliderHeight);
    }
    // The goal does not carry over between steps: a later stage has to set it before the camera is
    // eased toward it.
    playerPos = Vector3::zero();
    arrowPointerBounceHeightHalf = std::fabs(lockingOn.lockingOnToTags.arrowPointerBounceHeight) * 0.5f;
}

void CameraController::LockOnValues(const Hero& h) {
    LockOnVal1();
    LockOnVal2(h);
    LockOnVal3();
    LockOnVal4(h);
}

void CameraController::LockOnVal4(const Hero& h) {
    if (!follow.stayBehindPlayerWhileClimbingLedgeOrWall || sideScrollLocked()) {
        playerClimbing = false;
        return;
    }
    const PlayerController* pc = h.pc;
    const bool turningBack = pc && (pc->turnBack || pc->back2);
    // A nonzero hit gives the direction at once, with the height of the current look. Without one,
    // the direction eases toward the hero's forward if the hero turned 3 degrees or less since the
    // last step; a faster turn keeps the old direction.
    if (turningBack) {
        const Vector3 hit = pc->rotationHit;
        if (hit != Vector3::zero())
            playerForward = {hit.x, lookDir.y, hit.z};
        else if (Quaternion::Angle(h.rotation, lastPlayerRot) <= 3.0f)
            playerForward = Vector3::Lerp(playerForward, h.forward, 5.0f * world().deltaTime());
    } else {
        playerForward = h.forward;
    }
    // Stored after the angle test above, which would otherwise compare the rotation with itself.
    lastPlayerRot = h.rotation;
    playerClimbing = pc && ((pc->currentlyClimbingWall && pc->finishedRotatingToWall) || pc->turnBack ||
                            pc->back2 || (pc->turningToWall && inFirstPersonMode));
    if (!playerClimbing) playerForward = -h.forward;
    if (inFirstPersonMode) turningToClimb = turningBack || (pc && pc->turningToWall);
}

void CameraController::FollowLookDirection(const Hero& h) {
    TouchInput& in = world().input();
    const float horizontal = in.getAxis(InputAxes::Horizontal), vertical = in.getAxis(InputAxes::Vertical);
    // The stick's length is squared before the 0.2 threshold: a push of 0.4 becomes 0.16 and does
    // nothing, 0.5 becomes 0.25 and passes. A push straight forward or back fails the horizontal
    // test and leaves the look direction alone, unless jump is held in water.
    Vector3 v{horizontal, 0.0f, vertical};
    if (v != Vector3::zero()) {
        const float m = std::min(1.0f, v.magnitude());
        v = v.normalized() * (m * m);
    }
    if (!((v.magnitude() > 0.2f && std::fabs(horizontal) >= 0.01f) ||
          (h.inWater() && in.getButton(InputButtons::Jump))))
        return;
    BlendLookDirection(h, h.forward, h.inWater());
}

void CameraController::BlendLookDirection(const Hero& h, Vector3 along, bool waterForm) {
    const TouchInput& in = world().input();
    const Transform& cam = transform();
    const float sH = in.getAxis(InputAxes::Horizontal) < 0.0f ? 1.0f : -1.0f;
    const float sV = in.getAxis(InputAxes::Vertical) < 0.0f ? -1.0f : 1.0f;
    // `t` is 1 when the camera looks along or against `along` and 0 when it looks across it. At 0
    // `vector2` is the sideways direction, at 1 it is `along` or its reverse, by the sign of the
    // vertical input.
    const float t = Mathf::Clamp01(std::fabs(Vector3::Dot(cam.forward(), along)));
    Vector3 side = h.right * sH;
    if (waterForm) side = {0.0f, side.y, 0.0f};
    vector2 = side + (along * sV - side) * t;
    lookDir = (playerOffset - cam.position()).normalized();
    lookDir.y = 0.0f;
    lookDir =
        Vector3::SmoothDamp(lookDir, vector2, velocityLookDir, follow.rotationDampening, world().deltaTime());
}

void CameraController::Following1(const Hero& h) {
    Transform& cam = transform();
    const float dt = world().deltaTime();
    const float ch = follow.cameraHeight;
    if (following && !playerClimbing) {
        lookAt = h.position;
        cam.setLocalRotation(Quaternion::Slerp(cam.localRotation(), Quaternion::identity(), dt));
        FollowLookDirection(h);
        if (!exactlyOneSideLock()) {
            if (!h.pc || !h.pc->inWater) {
                // On land `playerOffset` already holds one camera height, so the goal is two above
                // the hero: height 1 and distance 3 put it 2 up and 3 back.
                playerPos = playerOffset + h.up * ch - lookDir.normalized() * cameraDistance;
            } else {
                playerYDeg = h.pc->yDeg;
                playerYDeg2 = playerYDeg >= 90.0f ? playerYDeg - 90.0f : 0.0f;
                const float heroYaw = h.t->eulerAngles().y;
                playerYRot = playerYDeg <= 90.0f ? heroYaw : std::fabs(heroYaw + 180.0f);
                cameraYRot = cam.eulerAngles().y;
                // Weights for the camera's own forward and up axes. With yaw aligned, `playerYDeg`
                // 0 gives a = 0.5 and b = 0.75, 90 gives 0.5 and 1.31, and 180 gives -1.5 and
                // 1.88: past 90 the goal slides back while it keeps rising.
                const float a = -2.0f * playerYDeg2 / 90.0f + 0.5f -
                                std::fabs(Mathf::DeltaAngle(cameraYRot, playerYRot)) / 90.0f;
                const float b = ((playerYDeg + (playerYDeg / 180.0f) * 90.0f) / 180.0f + 1.0f) * 0.75f;
                playerPos = playerOffset + (cam.forward() * a + cam.up() * b) * ch -
                            lookDir.normalized() * cameraDistance;
                if (Vector3::Distance(cam.position(), playerPos) < 0.5f) atFPPoint = true;
            }
        } else {
            Vector3 axis = follow.sideScrolling.lockZAxis ? Vector3::forward() : Vector3::right();
            if (follow.sideScrolling.flipAxis) axis = -axis;
            if (!h.inWater()) {
                playerPos = playerOffset + h.up * ch - axis * cameraDistance;
            } else {
                // The pivot's part along the viewing axis is replaced by the hero's, so the
                // distance counts from the hero. On the z axis, pivot (2, 3, 7) and hero z 5 give
                // (2, 3, 5).
                Vector3 pivot =
                    playerOffset - Vector3::Project(playerOffset, axis) + Vector3::Project(h.position, axis);
                const Vector3 up = cam.up() - Vector3::Project(cam.up(), axis);
                playerPos = pivot + up * ch - axis * cameraDistance;
            }
        }
    } else if (playerClimbing && follow.stayBehindPlayerWhileClimbingLedgeOrWall && !lockOnHolds() &&
               !sideScrollLocked()) {
        cam.setLocalRotation(Quaternion::Slerp(cam.localRotation(), Quaternion::identity(), dt));
        lookDir = Vector3::Slerp(lookDir, playerForward, 6.0f * dt);
        playerPos = playerOffset + h.up * ch - lookDir * cameraDistance;
        lookAt = h.position;
    }
}

void CameraController::FollowingPlayerAndLockingOn(const Hero& h) {
    Transform& cam = transform();
    const float dt = world().deltaTime();
    // With following off or another mode pressed, the goal becomes the camera's own position and
    // nothing moves here; a lock-on overrides this.
    if (!lockedOn && (!follow.alwaysFollow || mouseOrbitButtonPressed || firstPersonButtonPressed)) {
        lookDir = h.forward;
        playerPos = cam.position();
        lookAt = h.position;
        return;
    }
    if (!sideScrollLocked()) CompensateForWalls(playerOffset, playerPos);

    const float damp = follow.movementDampening;
    if (lockedOn || (outOfFPInWaterTimer > 0.25f && outOfFPInWaterTimer < 1.0f)) {
        const float time = Mathf::SafeDiv(damp, 0.5f * lockingOn.lockOnSpeed, damp);
        cam.setPosition(Vector3::SmoothDamp(cam.position(), playerPos, velocityCamSmooth, time, dt));
        atFPPoint = true;
    } else {
        if (!sideScrollLocked()) {
            cam.setPosition(Vector3::SmoothDamp(cam.position(), playerPos, velocityCamSmooth, damp, dt));
        } else {
            const Vector3 now = cam.position();
            const Vector3 smoothed = Vector3::SmoothDamp(now, playerPos, velocityCamSmooth, damp, dt);
            // Side-scrolling takes x and z from the goal at once and smooths the height alone;
            // near water the whole move is blended.
            const Vector3 goal{playerPos.x, smoothed.y, playerPos.z};
            cam.setPosition(h.nearWater() ? Vector3::Slerp(now, goal, outOfWaterSlerpValue * dt) : goal);
        }
        // Timer values between 0.25 and 1 took the branch above, so this runs at 0.25 or less. It
        // is a second smoothing in the same step and continues with the first one's velocity.
        if (outOfFPInWaterTimer < 1.0f) {
            cam.setPosition(
                Vector3::SmoothDamp(cam.position(), playerPos, velocityCamSmooth, 2.0f * damp, dt));
            atFPPoint = true;
        }
    }
    if (!inFirstPersonMode) FollowLook(h);
    if (h.pc && h.pc->noCollisionWithWaterTimer < 5.0f) playerEnteredWaterOnceAlready = true;
}

void CameraController::FollowLook(const Hero& h) {
    Transform& cam = transform();
    const float dt = world().deltaTime();
    const float ph = follow.playerHeight;
    const bool sideWater = sideScrollLocked() && playerEnteredWaterOnceAlready;
    if (atFPPoint || sideWater) {
        if (!h.pc || h.pc->outOfWaterTimer >= 8.0f) {
            if (h.inWater() && sideScrollLocked())
                turnTo(cam, lookPoint(h.position, ph, 0.5f));
            else
                turnTo(cam, lookPoint(lookAt, ph, 1.0f));
            outOfWaterSlerpValue = 15.0f;
            landLookAt = lookPoint(lookAt, ph, 1.0f);
        } else {
            // The blend grows by 0.5 per call from the 15 set above: with a 0.02 s step the first
            // blend is 0.31, and it reaches 1 after 70 calls. The moves near water, in follow and
            // orbit mode, read the same value.
            outOfWaterSlerpValue += 0.5f;
            landLookAt = Vector3::Slerp(landLookAt, lookPoint(lookAt, ph, 1.0f), outOfWaterSlerpValue * dt);
            turnTo(cam, landLookAt);
        }
        return;
    }
    if ((h.pc && h.pc->yDeg >= 30.0f) || (h.inWater() && sideScrollLocked())) {
        // `swimmingQuat` and `finalSwimQuat` hold Euler degrees, last updated by `SwimAngles`
        // after the previous move. When the two are less than 45 degrees apart, pitch eases to the
        // final angle, while yaw and roll take it at once.
        const Vector3 now = cam.eulerAngles();
        Vector3 e;
        e.x = std::fabs(Mathf::DeltaAngle(swimmingQuat.x, finalSwimQuat.x)) < 45.0f
                  ? Mathf::Lerp(now.x, finalSwimQuat.x, 12.0f * dt)
                  : swimmingQuat.x;
        const bool yawClose = std::fabs(Mathf::DeltaAngle(swimmingQuat.y, finalSwimQuat.y)) < 45.0f;
        e.y = yawClose ? finalSwimQuat.y : swimmingQuat.y;
        e.z = yawClose ? finalSwimQuat.z : swimmingQuat.z;
        cam.setEulerAngles(e);
        return;
    }
    turnTo(cam, lookPoint(lookAt, ph, 1.0f));
}

void CameraController::SetMouseOrbitValues() {
    const Transform& cam = transform();
    currentDistance = desiredDistance = correctedDistance = mouseOrbitMaxDistance;
    const Vector3 e = cam.eulerAngles();
    xDeg = e.y;
    yDeg = e.x;
    rotation = cam.rotation();
    position = cam.position();
}

void CameraController::ApplyLookInput(const Hero& h) {
    SceneObject* save = Game_Manager_Save.get();
    // The step that looks up the save object applies no look input; turning can start on the next
    // one.
    if (!save) {
        Game_Manager_Save = world().find(kGameManagerName);
        return;
    }
    const GameManager* gm = save->getComponent<GameManager>();
    if (!gm) return;
    TouchInput& in = world().input();
    auto lookYaw = [&] { xDeg += in.getAxis(InputAxes::MouseX) * mouseOrbit.xSpeed * 0.05f * gm->sensX; };
    const bool webbing = h.web && h.web->Webbing;
    // The pole swing's flag is read once that swing exists.
    const bool climbing = h.pc && h.pc->currentlyClimbingWall;
    const bool touching = touchPad && touchPad->touchingPad;
    // Swinging, climbing or a touched pad put look input in charge of yaw. Otherwise, with both
    // flags set, the stick adds degrees per step: a full push on the ground gives 2, which is 100
    // a second at 0.02 s steps.
    if (webbing || climbing || touching)
        lookYaw();
    else if (allowCamRot && allowCamRot2)
        xDeg += in.getAxis(InputAxes::Horizontal) * (h.grounded ? 2.0f : 1.5f);
    else if (allowCamRot)
        lookYaw();
    yDeg += in.getAxis(InputAxes::MouseY) * mouseOrbit.ySpeed * -0.05f * gm->sensY;
}

void CameraController::MouseOrbitMode(const Hero& h) {
    GettingMouseOrbitDistances(h);
    const bool orbit = (!follow.alwaysFollow && mouseOrbit.alwaysMouseOrbit) || mouseOrbitButtonPressed;
    if (!orbit || lockedOn || inFirstPersonMode) {
        SetMouseOrbitValues();
        return;
    }
    Transform& cam = transform();
    const float dt = world().deltaTime();
    lookDir = h.forward;
    playerPos = cam.position();
    lookAt = h.position;

    ApplyLookInput(h);
    // `yDeg` may come from the camera's Euler angles, so it is unwrapped before the limits are
    // applied.
    yDeg = ClampAngle(unwrapPitch(yDeg), static_cast<float>(mouseOrbit.yMinLimit),
                      static_cast<float>(mouseOrbit.yMaxLimit));
    rotation = Quaternion::Euler(yDeg, xDeg, 0.0f);

    if (mouseOrbit.allowZoomingWithScrollWheel) {
        // Zoom is proportional to the distance: scroll 0.1, step 0.02 s, speed 40 and distance 5
        // take off 0.4.
        desiredDistance -= world().input().getAxis(InputAxes::MouseScrollWheel) * dt *
                           static_cast<float>(mouseOrbit.zoomSpeed) * std::fabs(desiredDistance);
        desiredDistance = Mathf::Clamp(desiredDistance, mouseOrbitMinDistance, mouseOrbitMaxDistance);
    } else {
        desiredDistance = mouseOrbitMaxDistance;
    }
    correctedDistance = desiredDistance;

    const Vector3 pivot = h.position + Vector3{0.0f, mouseOrbit.cameraHeight, 0.0f};
    position = pivot - rotation * Vector3::forward() * desiredDistance;
    RaycastHit hit;
    if (Physics::linecast(world(), pivot, position, hit, collisionLayers, QueryTriggers::Ignore))
        correctedDistance = Vector3::Distance(pivot, hit.point) - offsetFromWall;
    // Moving in happens at once, so a wall does not stay between hero and camera while the
    // distance eases; moving out again is gradual.
    if (correctedDistance <= currentDistance)
        currentDistance = correctedDistance;
    else
        currentDistance = Mathf::Lerp(currentDistance, correctedDistance, dt * mouseOrbit.zoomDampening);
    currentDistance = Mathf::Clamp(currentDistance, mouseOrbit.nearClippingPlane, mouseOrbitMaxDistance);

    position = pivot - rotation * Vector3::forward() * currentDistance;
    cam.setRotation(rotation);
    cam.setPosition(h.nearWater() ? Vector3::Slerp(cam.position(), position, outOfWaterSlerpValue * dt)
                                  : position);
    if (h.inWater()) FollowLookDirection(h);
}

void CameraController::SwimAngles(const Hero& h) {
    if (inFirstPersonMode) swimmingQuat = transform().localEulerAngles();
    const Vector3 target = sideScrollLocked() ? lookPoint(h.position, follow.playerHeight, 0.5f)
                                              : lookPoint(lookAt, follow.playerHeight, 1.0f);
    // Measured from the goal and not from the camera, so it is the look the camera will have on
    // arrival.
    finalSwimQuat = Quaternion::LookRotation(target - playerPos).eulerAngles();
    swimmingQuat.x = unwrapPitch(swimmingQuat.x);
    finalSwimQuat.x = unwrapPitch(finalSwimQuat.x);
}

// Changes `toTarget` in place, in two stages: the goal is first pulled to the near side of a wall
// that blocks the line from the pivot, then pushed until the near plane's edges are clear or the
// push limit is reached.
void CameraController::CompensateForWalls(Vector3 fromObject, Vector3& toTarget) {
    Camera* cam = object().getComponent<Camera>();
    if (!cam) return;
    Transform& t = transform();
    RaycastHit wallHit;
    Vector3 wallNormal;
    if (Physics::linecast(world(), fromObject, toTarget, wallHit, collisionLayers, QueryTriggers::Ignore)) {
        toTarget = wallHit.point + wallHit.normal * offsetFromWall;
        wallNormal = wallHit.normal;
    }
    const Vector3 start = t.position();
    // The frustum is computed from the camera's real pose, so the camera is moved to the goal for
    // the test.
    t.setPosition(toTarget);
    viewFrustum = CalculateViewFrustum(*cam, nearClipDimensions);

    const LayerMask edgeLayers = LayerMasks::HeroProbes;
    for (int i = 0; i < 4; ++i) {
        // Bounded: a push along a wall's normal need not clear an edge lying along some other surface.
        for (int push = 0; push < kMaxEdgePushes; ++push) {
            const Vector3 a = viewFrustum[i], b = viewFrustum[(i + 1) % 4];
            RaycastHit edgeHit;
            if (!Physics::linecast(world(), a, b, edgeHit, edgeLayers, QueryTriggers::Ignore) &&
                !Physics::linecast(world(), b, a, edgeHit, edgeLayers, QueryTriggers::Ignore))
                break;
            // The first wall's normal is preferred, so the pushes share one direction; without
            // such a wall the edge's own hit decides. The frustum is rebuilt after each push,
            // since the next cast reads its corners.
            const Vector3 n = wallNormal != Vector3::zero() ? wallNormal : edgeHit.normal;
            toTarget += n * kEdgePush;
            t.setPosition(toTarget);
            viewFrustum = CalculateViewFrustum(*cam, nearClipDimensions);
        }
    }
    // The camera goes back to where it was, so the caller's smoothing starts from there and not
    // from the goal.
    t.setPosition(start);
    viewFrustum = CalculateViewFrustum(*cam, nearClipDimensions);
}

}  // namespace ch
