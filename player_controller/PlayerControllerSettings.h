/*
 * Holds the tunable values of the player controller as plain records, one per ability, with no
 * behaviour of their own. The controller's steps read them to size probes, set speeds and choose
 * which abilities run. Sub-records are held by value, so copying a record copies its nested
 * settings and lists as well. Button and tag defaults mostly come from the shared contract
 * headers, which keeps them in step with the names used elsewhere. Speeds are per second, whereas
 * some wall-jump values take effect once per step.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contract/InputNames.h"
#include "contract/Tags.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"

// The editor records of `PlayerController`. The scene overrides every value; the initial values below
// are what a fresh component holds. `PlayerController` re-exports each record under its own name
// (`PlayerController::Movement` ...), which is how the rest of the game should spell them.
namespace ch::player_controller {

struct Grounded {
    bool showGroundDetectionRays = false;  // development aid only
    // The ground line starts above the feet and ends below them, so with this and
    // `maxGroundedDistance` both at 0.2 it spans 0.4 m. Starting above the feet lets it still
    // cross ground that the body has sunk into slightly.
    float maxGroundedHeight = 0.2f;        // probe start above the feet point
    float maxGroundedRadius = 0.2f;        // probe ring radius
    float maxGroundedDistance = 0.2f;      // probe reach below the feet point
    /// The controller's own grounded result (the rest of the game reads the hero's trigger sensor).
    bool currentlyGrounded = false;
};

struct Movement {
    struct Running {
        bool useRunningButton = false;
        std::string runInputButton = InputButtons::Fire3;
        float runSpeedMultiple = 1.3f;
    };
    struct Crouching {
        bool allowCrouching = true;
        float crouchMovementSpeedMultiple = 0.4f;
        float crouchColliderHeightMultiple = 0.7f;
    };
    struct SideScrolling {
        float movementSpeedIfAxisLocked = 6.0f;
        // With either lock on, `SteerWallJump` ignores the camera and lets the horizontal axis
        // push the hero along its own facing. With both on, the two pushes are added together.
        bool lockMovementOnZAxis = false;
        float zValue = 0.0f;
        bool lockMovementOnXAxis = false;
        float xValue = 0.0f;
        // Reverses the sign of the wall-jump steering under either lock, for a level seen from the
        // other side.
        bool flipAxisRotation = false;
        bool rotateInwards = true;
    };
    struct FirstPerson {
        /// Take the next four settings from the camera's `CameraController` when it has one.
        bool useCameraControllerSettingsIfPossible = true;
        bool alwaysUseFirstPerson = false;
        bool switchToFirstPersonIfInputButtonPressed = false;
        std::string firstPersonInputButton = InputButtons::Fire3;
        bool startOffInFirstPersonModeForSwitching = false;
        bool walkBackwardsWhenDownKeyIsPressed = true;
        bool onlyRotateWithCamera = true;
    };

    float forwardSpeed = 6.0f;
    float sideSpeed = 4.0f;
    float backSpeed = 5.0f;
    Running running;
    Crouching crouching;
    float midAirMovementSpeedMultiple = 1.1f;
    float acceleration = 50.0f;
    float movementFriction = 0.0f;
    float rotationSpeed = 8.0f;
    float midAirRotationSpeedMultiple = 1.0f;
    float slopeSlideSpeed = 1.0f;
    float slideFriction = 4.0f;
    bool hardStickToGround = false;
    SideScrolling sideScrolling;
    FirstPerson firstPerson;
};

struct Jumping {
    /// Take-off vertical speed of each jump of the chain; element 0 is rewritten by the charged jump.
    std::vector<float> numberAndHeightOfJumps = {6.0f, 8.0f, 12.0f};
    float timeLimitBetweenJumps = 1.0f;
    bool allowJumpWhenSlidingFacingUphill = false;
    bool allowJumpWhenSlidingFacingDownhill = true;
    bool doNotIncreaseJumpNumberWhenSliding = true;
    Ref<SceneObject> jumpLandingEffect;  // template
    bool allowDoubleJump = true;
    bool doubleJumpPerformableOutOfWallJump = true;
    bool doubleJumpPerformableIfInMidAirInGeneral = true;
    float doubleJumpHeight = 7.0f;
    Ref<SceneObject> doubleJumpEffect;  // template, also used by the web boosts
    float maxFallingSpeed = 90.0f;
};

struct WallJumping {
    bool allowWallJumping = true;
    // Degrees of steepness: 90 is a vertical face, and floors and ceilings both count as 0. At 80
    // a face may lean 10 degrees either way and still count, because the comparison includes the
    // limit.
    float minimumWallAngle = 80.0f;
    // Launch speed along the hero's facing; `wallJumpHeight` is the upward part. The defaults 6
    // and 10 give a launch of about 11.7 at roughly 59 degrees above the horizontal.
    float wallJumpDistance = 6.0f;
    float wallJumpHeight = 10.0f;
    // Share of the horizontal launch speed lost per second of flight. At 2 and a step of 0.02 s,
    // each step takes away 4 percent of what is left.
    float wallJumpDecelerationRate = 2.0f;
    // Scales the steering added at every steering step, after a fixed factor of 0.125. Full input
    // at 2 therefore adds 0.25 to the flight velocity per step.
    float overallMovementSpeed = 2.0f;
    // The direction multiples act softly, since they are blended toward 1 before use: 0.85 becomes
    // 0.85 * 0.1 + 0.9 = 0.985, a correction of 1.5 percent. A value of 1 switches the correction
    // off.
    float forwardMovementSpeedMultiple = 0.85f;
    float sideMovementSpeedMultiple = 0.85f;
    float backMovementSpeedMultiple = 0.75f;
    float rotationSpeedMultiple = 0.0f;
    // Divided by 3.75 before use, so 1.0 puts the anchor about 0.27 m out from the wall.
    float distanceToKeepFromWallWhenOnWall = 1.0f;
    bool useWallJumpTimeLimit = true;
    float wallJumpTimeLimit = 2.0f;
    bool slideDownWalls = true;
    // An acceleration rather than a speed: each step adds a hundredth of it times the time spent
    // on the wall, until the slide reaches gravity. Zero holds the hero in place, like turning
    // `slideDownWalls` off.
    float slideDownSpeed = 8.0f;
    // Doubled in `HangOnWall`, so 6 at a step of 0.02 s turns the hero through 24 percent of the
    // remaining angle.
    float rotationToWallSpeed = 6.0f;
    // Percent of full input: 50 asks for a direction vector at least 0.5 long.
    float inputPercentageNeededToWallJump = 50.0f;
    bool showWallJumpDetectors = false;
    // The wall probes add 1 m to the height, length and width they work with, so zero there still
    // gives a usable grid and not an empty one.
    float spaceOnWallNeededToWallJumpUpAmount = 0.0f;
    float spaceOnWallNeededToWallJumpHeight = 0.0f;
    float spaceOnWallNeededToWallJumpLength = 0.0f;
    float spaceOnWallNeededToWallJumpWidth = 0.0f;
    float spaceBelowNeededToWallJump = 0.0f;
};

// `Ground` and `Air` each hold their own `WaitingBeforeAttackingAgain`, so changing the wait for
// one leaves the other as it was.
struct Attacking {
    struct WaitingBeforeAttackingAgain {
        float waitingTime = 0.2f;
        bool waitForAnimationToFinish = false;
    };
    struct Ground {
        std::vector<float> numberAndStrengthOfAttacks = {1.0f, 1.0f, 2.0f};
        float comboTimeLimit = 0.5f;
        bool rememberAttackButtonPresses = false;
        WaitingBeforeAttackingAgain waitingBeforeAttackingAgain;
    };
    struct Crouch {
        bool allowCrouchAttack = true;
        float crouchAttackStrength = 1.0f;
        float timeLimitBetweenCrouchAttacks = 0.5f;
    };
    struct Air {
        std::vector<float> numberAndStrengthOfMidAirAttacks = {1.0f};
        bool onlyAllowAttackOnceInMidAir = true;
        float comboTimeLimit = 0.5f;
        bool rememberAttackButtonPresses = false;
        WaitingBeforeAttackingAgain waitingBeforeAttackingAgain;
    };

    Ground ground;
    Crouch crouch;
    Air air;
    std::string attackInputButton = InputButtons::Fire1;
};

/// One climbing profile per climbable tag.
struct Climbing {
    struct WalkingOffOfClimbableSurface {
        bool allowGrabbingOnAfterWalkingOffLedge = true;
        bool showWalkingOffLedgeRays = false;
        // The walk-off probes add the offsets of these names to fixed reaches, such as 2 m
        // downwards. A zero offset therefore leaves the fixed reach, and a positive one asks for
        // more room.
        float spaceInFrontNeededToGrabBackOn = 0.0f;
        float spaceBelowNeededToGrabBackOnHeight = 0.0f;
        float spaceBelowNeededToGrabBackOnForward = 0.0f;
        float firstSideLedgeDetectorsHeight = 0.0f;
        float secondSideLedgeDetectorsHeight = 0.0f;
        float thirdSideLedgeDetectorsHeight = 0.0f;
        float sideLedgeDetectorsWidth = 0.0f;
        float sideLedgeDetectorsLength = 0.0f;
        float grabBackOnLocationHeight = 0.0f;
        float grabBackOnLocationWidth = 0.0f;
        float grabBackOnLocationForward = 0.0f;
    };

    std::string climbableTag = "Ladder";
    bool climbVertically = true;
    bool climbHorizontally = false;
    float climbMovementSpeed = 4.0f;
    float climbRotationSpeed = 10.0f;
    bool snapToCenterOfObject = true;
    bool moveInBursts = true;
    float burstLength = 1.0f;
    bool stayUpright = false;
    float distanceToPushOffAfterLettingGo = 0.5f;
    float rotationToClimbableObjectSpeed = 6.0f;
    bool showClimbingDetectors = false;
    float climbingSurfaceDetectorsUpAmount = 0.0f;
    float climbingSurfaceDetectorsHeight = 0.0f;
    float climbingSurfaceDetectorsLength = 0.0f;
    bool showEdgeOfObjectDetctors = false;
    float topNoSurfaceDetectorHeight = 0.0f;
    float bottomNoSurfaceDetectorHeight = 0.0f;
    float topAndBottomNoSurfaceDetectorsWidth = 0.0f;
    float sideNoSurfaceDetectorsHeight = 0.0f;
    float sideNoSurfaceDetectorsWidth = 0.0f;
    bool stopAtSides = true;
    bool dropOffAtBottom = false;
    bool dropOffAtFloor = true;
    bool pullUpAtTop = true;
    // Also sets how long a pull-up may take. `PullingUpClimbableObject` ends it once its timer
    // passes a quarter of the speed, 1.0 for a speed of 4, if the hero was on the wall at the last
    // update.
    float pullUpSpeed = 4.0f;
    bool showPullUpDetector = false;
    float pullUpLocationForward = 0.0f;
    WalkingOffOfClimbableSurface walkingOffOfClimbableSurface;
    std::vector<std::string> scriptsToEnableOnGrab;
    std::vector<std::string> scriptsToDisableOnGrab = {"LedgeClimbController"};
    bool pushAgainstWallIfPlayerIsStuck = true;
};

/// A slot of the climbing list; a fresh component has one slot that holds no profile.
using ClimbingSlot = std::optional<Climbing>;

struct Swimming {
    struct FirstPerson {
        /// Yaw and pitch limits of the first-person camera for a swimmer that may not move.
        struct RotationLimitsIfMovementIsNotAllowed {
            int yMinLimit = -68;
            int yMaxLimit = 68;
            int xMinLimit = -68;
            int xMaxLimit = 68;
        };
        bool allowMovement = true;
        bool allowShiftingWithJoystick = true;
        float joystickMovementSpeed = 4.0f;
        float joystickDecelerationSpeed = 3.0f;
        float cameraAngleOffset = 0.0f;
        RotationLimitsIfMovementIsNotAllowed rotationLimitsIfMovementIsNotAllowed;
    };

    bool allowSwimming = true;
    float swimMovementSpeed = 6.0f;
    float accelerationRate = 6.0f;
    float decelerationRate = 4.0f;
    float swimRotationSpeed = 6.0f;
    // The pitch bounds are taken as 80 minus these (the names are historical).
    int ySwimmingRotationMaxLimit = 70;
    // By the rule above, the defaults give bounds of 10 and 160 while swimming, and 40 and 130
    // while idle. Raising a value therefore lowers its bound.
    int ySwimmingRotationMinLimit = -80;
    int yIdleRotationMaxLimit = 40;
    int yIdleRotationMinLimit = -50;
    Vector3 idleFloatingDirection = {0.0f, 0.2f, 0.0f};
    bool invertXRotation = false;
    bool invertYRotation = false;
    float angleNeededToJumpOut = 39.0f;
    float jumpInHeight = 0.0f;
    float jumpOutHeight = 0.0f;
    float walkOutHeight = 0.0f;
    bool allowColliderRotationByUsingRigidbody = true;
    FirstPerson firstPerson;
    std::vector<std::string> scriptsToEnableOnEnter;
    // Class names looked up on the hero itself. A name that matches no component is logged and
    // skipped, and the rest of the list is still switched.
    std::vector<std::string> scriptsToDisableOnEnter = {"LedgeClimbController"};
    Ref<SceneObject> splashEffect;  // template
};

struct MovingPlatforms {
    bool allowMovingPlatformSupport = true;
    std::string movingPlatformTag = Tags::Platform;
};

}  // namespace ch::player_controller
