#pragma once

#include <array>
#include <string>
#include <vector>

#include "contract/InputNames.h"
#include "contract/Layers.h"
#include "contract/ObjectNames.h"
#include "contract/Tags.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/LayerMask.h"

namespace ch {

class Camera;
class PadDetector;
class PlayerController;

/// The hero's third-person camera: follows behind and above the hero (turning with the stick and staying
/// behind a climbing hero), or orbits it on the look input, keeps out of walls and keeps its near-clip
/// rectangle out of geometry. All placement runs in the physics step, smoothed over that step's length;
/// the late step copies the orbit height and reads the orbit toggle button.
///
/// Choices of ours:
/// - Runs after the movement controller in the physics step, so it places itself around the hero's pose
///   of the same step.
/// - The camera's probes skip trigger volumes: a mission spot or a sensor is no wall.
/// - `CompensateForWalls` re-tests an edge at most `kMaxEdgePushes` times, with the probe camera standing
///   at the pushed goal, and always puts the camera back.
/// - A missing `player` or `Camera` leaves the camera where it is; missing hero components read as
///   absent (no water, no climbing, no swing, airborne, no ledge grab; a hero without a movement
///   controller has a swim pitch of 0).
/// - Lock-on: `dist`, which sets the look height and the lift over the hero, is four times the chosen
///   target's distance from the camera, at least `kMinLockOnDist`, taken when the target is chosen.
/// - The pointer shows over a target only while the target is active (a switched-off target's collider
///   and renderer count as off).
/// - The camera's own first-person crouch stands up only when a line probe from the crouched
///   first-person point up to the standing one is clear.
class CameraController : public Component {
    CH_COMPONENT(CameraController)
  public:
    static constexpr int kExecutionOrder = 200;
    static constexpr int kMaxEdgePushes = 8;  // pushes per frustum edge and frame at most
    static constexpr float kEdgePush = 0.2f;  // m per push off a wall an edge cuts
    static constexpr const char* kGameManagerName = ObjectNames::GameManager;
    /// Lower bound of the lock-on's distance measure `dist` (metres x 4): a target nearer than 6.25 to
    /// the camera frames as one at 6.25.
    static constexpr float kMinLockOnDist = 25.0f;

    struct Follow {
        struct SideScrolling {
            bool lockZAxis = false;
            bool lockXAxis = false;
            bool flipAxis = false;
        };
        bool alwaysFollow = true;
        float playerHeight = 0.0f;
        float cameraHeight = 1.0f;
        float movementDampening = 0.1f;
        float rotationDampening = 0.5f;
        bool stayBehindPlayerWhileClimbingLedgeOrWall = true;
        SideScrolling sideScrolling;
    };
    struct MouseOrbit {
        bool alwaysMouseOrbit = false;
        bool switchToMouseOrbitIfInputButtonPressed = true;
        std::string mouseOrbitInputButton = InputButtons::Fire3;
        bool startOffMouseOrbitingForSwitching = false;
        float cameraHeight = 1.0f;
        float nearClippingPlane = 0.1f;
        bool allowZoomingWithScrollWheel = false;
        int zoomSpeed = 40;
        float minZoomInDistance = 0.5f;
        float xSpeed = 200.0f;
        float ySpeed = 120.0f;
        int yMinLimit = -68, yMaxLimit = 68;
        float zoomDampening = 5.0f;
    };
    struct FirstPerson {
        struct Crouching {
            bool allowCrouching = true;
            bool crouchWithPlayerIfPossible = true;
            float crouchCameraHeightMultiple = 0.7f;
            float crouchSpeed = 8.0f;
        };
        struct MouseOrbiting {
            bool mouseOrbitInFirstPersonMode = true;
            float xSpeed = 200.0f;
            float ySpeed = 120.0f;
            int yMinLimit = -68, yMaxLimit = 68;
        };
        bool alwaysUseFirstPerson = false;
        bool switchToFirstPersonIfInputButtonPressed = false;
        std::string firstPersonInputButton = InputButtons::Fire3;
        bool startOffInFirstPersonModeForSwitching = false;
        float cameraDistance = 0.0f;
        float cameraHeight = 1.15f;
        Crouching crouching;
        MouseOrbiting mouseOrbiting;
        std::vector<Ref<SceneObject>> objectsToEnableInFirstPerson;
        std::vector<Ref<SceneObject>> objectsToDisableInFirstPerson;
    };
    struct LockingOnToTags {
        std::vector<std::string> tagsToLockOnTo{Tags::Enemy};
        float lockInDistance = 6.0f;
        float lockOutDistance = 10.0f;
        Ref<SceneObject> arrowPointer;  // template
        float arrowPointerHeight = 0.0f;
        float arrowPointerBounceHeight = 0.3f;
        float arrowPointerBounceSpeed = 4.0f;
        bool targetSameObjectWhileLockedOn = false;
    };
    struct LockingOn {
        bool allowLockingOn = true;
        std::string lockOnInputButton = InputButtons::Fire2;
        float lockOnSpeed = 2.0f;
        LockingOnToTags lockingOnToTags;
    };

    Ref<SceneObject> player;  // the hero root
    float cameraDistance = 2.95f;
    float MainCameraHeight = 1.47f;
    float offsetFromWall = 0.1f;
    Ref<SceneObject> Game_Manager_Save;
    bool allowCamRot = true;   // cleared by the combat after an attack press
    bool allowCamRot2 = true;  // cleared by the dodge while defending
    Ref<PadDetector> touchPad;
    Follow follow;
    MouseOrbit mouseOrbit;
    FirstPerson firstPerson;
    LockingOn lockingOn;

    // Orbit state.
    float xDeg = 0.0f, yDeg = 0.0f;
    float currentDistance = 0.0f, desiredDistance = 0.0f, correctedDistance = 0.0f;
    Vector3 position;
    Quaternion rotation;
    bool camTooRotated = false;
    float playerColliderHeight = 0.0f;
    float mouseOrbitMaxDistance = 0.0f, mouseOrbitMinDistance = 0.0f;
    bool mouseOrbitButtonPressed = false, mouseOrbitStart = false;

    // First-person state.
    bool inFirstPersonMode = false;
    bool firstPersonStart = false;
    bool firstPersonButtonPressed = false;
    bool firstPersonModeWasTrueLastUpdate = false;
    bool goneThroughFirstPersonUpdate = false;  // the first-person look input was applied this step
    float xFpDeg = 0.0f, yFpDeg = 0.0f;
    float yFpDeg2 = 0.0f;  // first-person pitch within the orbiting limits
    float oldXFpDeg = 0.0f;
    Quaternion fpOrbitRotation;
    Vector3 fpPosition, fpRotation;
    Vector3 oldEuler;
    float firstPersonCameraHeight = 0.0f;
    bool atFPPoint = false;
    float outOfFPInWaterTimer = 5.0f;
    bool turningToClimb = false;
    float playerYDeg = 0.0f;
    bool canCrouch = false, crouching = false, finishedCrouching = false;
    float oldYPos = 0.0f, newYPos = 0.0f;
    bool currentlyEnablingAndDisablingObjects = false, objectWarning = false, objectsFinished = false;

    // Follow and swim state.
    Vector3 swimmingQuat, finalSwimQuat;  // euler angles
    float outOfWaterSlerpValue = 20.0f;
    bool following = false;
    Vector3 playerOffset;  // follow pivot
    Vector3 playerPos;     // follow goal
    float playerYDeg2 = 0.0f, playerYRot = 0.0f, cameraYRot = 0.0f;
    Vector3 velocityCamSmooth, velocityLookDir;
    bool playerClimbing = false;
    Vector3 playerForward;
    Quaternion lastPlayerRot;
    Vector3 lookAt, lookDir, vector2, landLookAt;
    bool playerEnteredWaterOnceAlready = false;
    std::array<Vector3, 8> viewFrustum{};
    Vector3 nearClipDimensions;
    LayerMask collisionLayers = LayerMasks::CameraBlockers;

    // Lock-on state.
    bool lockedOn = false;
    std::vector<Ref<SceneObject>> targetableObjects;
    Ref<SceneObject> closestTarget;
    float dist = 0.0f;
    float curDistance = 0.0f;
    float distanceFromClosestTarget = 0.0f;
    bool lockedOnToTarget = false;
    bool canLockOn = false;
    bool notBlocked = false;
    float feetPosition = 0.0f, headPosition = 0.0f;
    float height = 0.0f;
    Ref<SceneObject> pointer;
    float arrowBounciness = 0.0f;
    float arrowPointerBounceHeightHalf = 0.0f;
    float arrowPointerBounceHeight2 = 0.0f;

    int executionOrder() const override { return kExecutionOrder; }
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onLateFrame() override;

    /// Pulls `toTarget` in front of anything between `fromObject` and it, then pushes it away from
    /// geometry the near-clip rectangle would touch there.
    void CompensateForWalls(Vector3 fromObject, Vector3& toTarget);
    /// Near-plane corners (bottom-left, top-left, top-right, bottom-right) and the directions of the
    /// frustum's four side edges; `dimensions` gets the near plane's width, height and half diagonal.
    static std::array<Vector3, 8> CalculateViewFrustum(const Camera& cam, Vector3& dimensions);
    static float ClampAngle(float angle, float min, float max) { return Mathf::ClampAngle(angle, min, max); }

    /// Runs only the pointer placement (no caller in the game).
    void LockOnUI() { ArrowPointer(); }

  private:
    struct Hero;
    Hero hero() const;
    bool sideScrollLocked() const;
    bool exactlyOneSideLock() const;
    bool lockOnHolds() const { return lockedOn && lockingOn.allowLockingOn; }
    void CamHeightDist(const Hero& h, Camera& cam);
    void GettingMouseOrbitDistances(const Hero& h);
    void LockOnValues(const Hero& h);
    void LockOnVal4(const Hero& h);
    void Following1(const Hero& h);
    void FollowLookDirection(const Hero& h);
    /// The stick's blend of the follow direction: `along` is the hero axis the stick pushes along and
    /// the camera's facing is measured against; the water form keeps only the hero-right terms' height.
    void BlendLookDirection(const Hero& h, Vector3 along, bool waterForm);
    void FollowingPlayerAndLockingOn(const Hero& h);
    void FollowLook(const Hero& h);
    void MouseOrbitMode(const Hero& h);
    void ApplyLookInput(const Hero& h);
    void SetMouseOrbitValues();
    void SwimAngles(const Hero& h);

    // Lock-on (CameraControllerLockOn.cpp).
    void LockOnVal1();
    void LockOnVal2(const Hero& h);
    void LockOnVal3();
    void LockingOn1(const Hero& h);
    void RecentrePlacement(const Hero& h);
    void CheckIfLockingOnIsBlocked(const Hero& h);
    void ArrowPointer();
    void dropPointer();
    bool lockOnButtonHeld() const;

    // First person (CameraControllerFirstPerson.cpp).
    void FirstPersonStartValues(const Hero& h);
    void FirstPersonCrouchKeys();
    bool crouchHeadRoomBlocked(const Hero& h);
    void FirstPersonHeight(const Hero& h);
    void FirstPersonState(const Hero& h);
    void CheckingIfFirstPersonMode(const Hero& h);
    void SettingFirstPersonPosition(const Hero& h);
    void ObjectEnablingDisabling();
    void FirstPersonModeMouseOrbiting(const Hero& h);
    void FirstPersonLateStep(const Hero& h);
    void FirstPersonToggle();
    /// The first-person angles taken from the hero (its swim angles in water).
    void heroFirstPersonAngles(const Hero& h);
    void endFirstPersonForLockOn(const Hero& h);
};

}  // namespace ch
