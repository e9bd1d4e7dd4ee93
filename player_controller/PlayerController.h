#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "contract/InputNames.h"
#include "contract/Layers.h"
#include "contract/ObjectNames.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"
#include "player_controller/PlayerControllerSettings.h"

namespace ch {

class Animator;
class CharacterBody;
class Collider;
class EnemyDetection;
class RigidBody;
class SimpleGroundDetection;

/// The hero's movement component, on the hero root "PlayerController" next to its capsule body.
///
/// Other components steer the hero only through the public fields below and by switching the component
/// off and on; every switch-off runs a fixed reset, so whoever took the body over hands it back clean.
/// The controller never restores a tuning field: whoever changes one sets it back.
///
/// The steps run in a fixed order (see `kPhysicsSteps` in PlayerController.cpp); each feature step is
/// an operation of its own, implemented in the PlayerController*.cpp file of its feature. The steps of
/// features still to come keep their place in that list, marked `kLater`, and do not run.
///
/// All of the controller's own timers count steps, not time: 0.02 per frame or physics step, 1 per
/// physics step for the contact counters, 0.2 per physics step for the water timers, always in 32-bit
/// floats. Only smoothing uses the frame time.
///
/// Choices of ours:
/// - The platform connector keeps no local rotation, so the hero turns exactly with a turning platform,
///   and its counter-scale stays finite: an axis on which the platform's scale is 0 is not undone.
/// - A missing `enemyDetectorScript` or `fightGroundDetection` means no fight lock-on and no fight
///   hold; a missing `FightMechanics` on the hero means the hero is not fighting.
/// - `collidingWithWall` follows each contact (true when it is high on the body, false otherwise).
/// - An empty climbing slot is no profile: the climbing steps run only with a filled slot, and the
///   profile index passes over empty ones.
/// - The vertical hold's "no reference height yet" is a flag of its own, so a climb at height 0 is held.
/// - A burst length of 0 makes each climbing burst instant, and its clips play as for bursts of 1 s.
/// - The components switched at a grab are switched back on release from the lists that grab used,
///   even when the profile in use (or its lists) changed during the climb.
/// - A climber flagged stuck is freed as soon as its body moves, sideways too: setting off along the
///   wall from rest looks stuck for one step (the move comes after the test).
/// - A pull-up whose location probe finds nothing in its first step is dropped; the hero keeps hanging.
/// - Every walk-off turn starts its timer from 0, and moves the hero along the straight line to the
///   hang point whatever the body and profile (not about the world's origin).
/// - A wall-jump steering term that would divide by a zero direction factor is left out.
/// - `colliderBottom` and `colliderTop` follow the capsule body as well as the rigid body.
/// - The attack count never runs past the combo, and remembered presses are caught up only while
///   fewer attacks than presses have been shown (crouch attacks would otherwise count on for ever,
///   and standing up in remember mode would replay them once per wait).
/// - Every component found by its class name counts for the swimming and climbing script lists; the
///   controller never switches itself by name.
/// - A hero handed over from one platform to another lets go of the connector while it is re-hung, so
///   the new platform's pose does not carry the hero off.
/// - `jumpsToPerform()` and the grab lists are the records' own lists (shared, not copied), so they are
///   reached through accessors.
/// - Keeping the capsule on the ground: walking down a slope, the vertical speed is held to the speed
///   at which the walk runs along the plane under the feet, with one more step of gravity where the
///   ground ahead is lower; a body that floats over walkable ground within the probes' reach is brought
///   back onto it. The capsule's ground hold is its plain move; the rigid body's hold keeps its
///   vertical speed. A rigid body counts as following the controller while its vertical velocity is
///   within 1 of the vertical speed's size.
/// - The game has no ledge-climb companion, so every "Jump" release counts.
/// - A boost or double jump leaves the ground at once (the probes decide again in the next physics
///   step), so the frame step that launches it neither lands it nor makes a ground jump.
/// - `Jump` with an empty jump list makes no take-off, and a chain number at or past the end of the
///   list starts a new chain.
/// - A rigid body's falling cap also applies to the vertical speed: its airborne move is made by
///   position, which keeps its velocity near 0.
/// - The jump counters gain 0.02 per frame step, so the jump timing assumes frames of 1/60 s or longer.
class PlayerController : public Component {
    CH_COMPONENT(PlayerController)
  public:
    using Grounded = player_controller::Grounded;
    using Movement = player_controller::Movement;
    using Jumping = player_controller::Jumping;
    using WallJumping = player_controller::WallJumping;
    using Attacking = player_controller::Attacking;
    using Climbing = player_controller::Climbing;
    using ClimbingSlot = player_controller::ClimbingSlot;
    using Swimming = player_controller::Swimming;
    using MovingPlatforms = player_controller::MovingPlatforms;

    using TextList = std::vector<std::string>;
    using FloatList = std::vector<float>;

    /// The hero's abilities write tuning that this component's frame step copies, so they run first.
    static constexpr int kExecutionOrder = 100;
    static constexpr const char* kConnectorName = ObjectNames::PlatformConnector;
    static constexpr int kCrouchKeyA = KeyCode::CrouchA;
    static constexpr int kCrouchKeyB = KeyCode::CrouchB;
    /// s a step-counting timer gains per frame step: 0.02 whatever the frame's length, so the jump
    /// timings count frames (this is not the physics step, though of the same size).
    static constexpr float kStepTimerTick = 0.02f;
    /// What the water timers gain per physics step (0.2, counted in steps, not seconds).
    static constexpr float kWaterTimerTick = 0.2f;
    /// m/s upward of the web zip's boost.
    static constexpr float kZipBoostSpeed = 15.0f;
    /// m/s upward of the web drag's boost.
    static constexpr float kDragBoostSpeed = 12.0f;

    // ---------------------------------------------------------------------------------------------
    // Interface: tuning, requests and references (the scene sets the references).
    Ref<SceneObject> playerCamera;
    float gravity = 20.0f;
    float slopeLimit = 25.0f;
    bool Extra_Jump = false;   // request: web-zip boost at the next frame step
    bool webDragJump = false;  // request: web-drag boost at the next frame step
    bool moveForward = false;  // request: melee lunge
    Ref<EnemyDetection> enemyDetectorScript;
    Ref<SimpleGroundDetection> fightGroundDetection;
    float myAngle = 0.0f;
    bool useSubVector = false;  // request: move by `moveDirection2` (flight)
    Vector3 moveDirection2;     // flight move vector, rebuilt every frame step

    Grounded grounded;
    Movement movement;
    Jumping jumping;
    WallJumping wallJumping;
    Attacking attacking;
    std::vector<ClimbingSlot> climbing = std::vector<ClimbingSlot>(1);
    Swimming swimming;
    MovingPlatforms movingPlatforms;

    /// Adds 360 below -360, subtracts 360 above 360, then clamps to min..max.
    static float ClampAngle(float angle, float min, float max) { return Mathf::ClampAngle(angle, min, max); }

    // ---------------------------------------------------------------------------------------------
    // Working copies, refreshed at the start of every frame step (climbing ones every physics step):
    // the movement steps read these, so a change to a record takes effect at the next refresh.
    Vector3 maxGroundedHeight2;
    float maxGroundedRadius2 = 0.0f;
    float maxGroundedDistance2 = 0.0f;
    Vector3 maxGroundedDistanceDown;
    float forwardSpeed2 = 0.0f, sideSpeed2 = 0.0f, backSpeed2 = 0.0f;
    float midAirMovementSpeedMultiple2 = 0.0f;
    float acceleration2 = 0.0f;
    float slopeSlideSpeed2 = 0.0f;
    float rotationSpeed2 = 0.0f;
    /// The jump list itself, not a copy: a change of element 0 is seen at once.
    FloatList& jumpsToPerform() { return jumping.numberAndHeightOfJumps; }
    bool allowDoubleJump2 = false;
    bool doubleJumpPerformableIfInMidAirInGeneral2 = false;
    float doubleJumpHeight2 = 0.0f;
    float timeLimitBetweenJumps2 = 0.0f;
    float maxFallingSpeed2 = 0.0f;
    Ref<SceneObject> jumpLandingEffect2;
    Ref<SceneObject> doubleJumpEffect2;
    Vector3 spaceOnWallNeededToWallJumpUpAmount2;
    float spaceOnWallNeededToWallJumpHeight2 = 0.0f;
    float spaceOnWallNeededToWallJumpWidth2 = 0.0f;
    float spaceOnWallNeededToWallJumpLength2 = 0.0f;
    Vector3 spaceBelowNeededToWallJump2;
    FloatList attacksToPerform;
    float comboTimeLimitGround = 0.0f, comboTimeLimitAir = 0.0f;
    bool rememberAttackButtonPressesGround = false, rememberAttackButtonPressesAir = false;
    bool allowMovingPlatformSupport = false;
    std::string movingPlatformTag;
    float jumpInHeight2 = 0.0f;
    float jumpOutHeight2 = 0.0f;
    TextList swimScriptsToEnableOnEnter;
    TextList swimScriptsToDisableOnEnter;

    // Climbing copies of the profile in use (vectors along the body's axes at the time of the copy).
    Vector3 climbingSurfaceDetectorsUpAmount2;
    float climbingSurfaceDetectorsHeight2 = 0.0f;
    float climbingSurfaceDetectorsLength2 = 0.0f;
    float distanceToPushOffAfterLettingGo2 = 0.0f;
    float rotationToClimbableObjectSpeed2 = 0.0f;
    bool climbHorizontally2 = false, climbVertically2 = false;
    float climbMovementSpeed2 = 0.0f, climbRotationSpeed2 = 0.0f;
    bool moveInBursts = false;
    float burstLength = 0.0f;
    std::string climbableTag2;
    bool stayUpright2 = false, snapToCenterOfObject2 = false;
    Vector3 bottomNoSurfaceDetectorHeight2, topNoSurfaceDetectorHeight2, topAndBottomNoSurfaceDetectorsWidth2;
    float sideNoSurfaceDetectorsHeight2 = 0.0f;
    Vector3 sideNoSurfaceDetectorsWidth2;
    float sideNoSurfaceDetectorsWidthTurnBack2 = 0.0f;
    bool stopAtSides2 = false, dropOffAtBottom2 = false, dropOffAtFloor2 = false, pullUpAtTop2 = false;
    float pullUpSpeed = 0.0f;
    Vector3 pullUpLocationForward2;
    bool pushAgainstWallIfPlayerIsStuck2 = false;
    bool allowGrabbingOnAfterWalkingOffLedge2 = false;
    Vector3 spaceInFrontNeededToGrabBackOn2, spaceBelowNeededToGrabBackOnHeight2,
        spaceBelowNeededToGrabBackOnForward2;
    Vector3 firstSideLedgeDetectorsHeight2, secondSideLedgeDetectorsHeight2, thirdSideLedgeDetectorsHeight2;
    Vector3 sideLedgeDetectorsWidth2, sideLedgeDetectorsLength2;
    /// The grab lists of the profile in use, not copies (empty without a profile).
    const TextList& wallScriptsToEnableOnGrab() const;
    const TextList& wallScriptsToDisableOnGrab() const;

    // Copies of every profile's detector settings for the debug drawing only.
    bool showClimbingDetectors3 = false;
    Vector3 climbingSurfaceDetectorsUpAmount3;
    float climbingSurfaceDetectorsHeight3 = 0.0f, climbingSurfaceDetectorsLength3 = 0.0f;
    bool showEdgeOfObjectDetctors3 = false;
    Vector3 topNoSurfaceDetectorHeight3, bottomNoSurfaceDetectorHeight3, topAndBottomNoSurfaceDetectorsWidth3;
    float sideNoSurfaceDetectorsHeight3 = 0.0f;
    Vector3 sideNoSurfaceDetectorsWidth3;
    bool showPullUpDetector3 = false;
    Vector3 pullUpLocationForward3;
    bool showWalkingOffLedgeRays3 = false;
    Vector3 spaceInFrontNeededToGrabBackOn3, spaceBelowNeededToGrabBackOnHeight3,
        spaceBelowNeededToGrabBackOnForward3;
    Vector3 firstSideLedgeDetectorsHeight3, secondSideLedgeDetectorsHeight3, thirdSideLedgeDetectorsHeight3;
    Vector3 sideLedgeDetectorsWidth3, sideLedgeDetectorsLength3;
    Vector3 grabBackOnLocationHeight3, grabBackOnLocationWidth3, grabBackOnLocationForward3;

    // ---------------------------------------------------------------------------------------------
    // State. Outside the component only `currentlyClimbingWall`, `currentlyOnWall`,
    // `Climb_Anim_Enabled` and `grounded.currentlyGrounded` are used; the rest is public so that the
    // tests and the viewer can read it, and the feature steps own it.

    // Locomotion and slopes.
    Vector3 moveDirection;  // the velocity of the move; y is the vertical speed
    float moveSpeed = 0.0f, moveSpeedAndFriction = 0.0f, runSpeedMultiplier = 0.0f;
    float accelerationRate = 0.0f, deceleration = 1.0f, decelerationRate = 0.0f;
    float h = 0.0f, v = 0.0f;
    Vector3 directionVector;
    bool inBetweenSlidableSurfaces = false, uphill = false, angHit = false;
    float collisionSlopeAngle = 0.0f, raycastSlopeAngle = 0.0f, slidingAngle = 0.0f;
    bool slidePossible = false, sliding = false;
    float slideSpeed = 6.0f;
    Vector3 slidingVector, slideMovement;
    float bodyRotation = 0.0f;

    // Wall contact.
    bool touchingWall = false, middleTouchingWall = false, leftTouchingWall = false,
         rightTouchingWall = false;
    bool pushingThroughWall = false, collidingWithWall = false, inCorner = false;
    float updateFrame = 2.0f;

    // Crouch.
    bool canCrouch = false, crouching = false, crouchCancelsAttack = false, finishedCrouching = false;
    float originalColliderY = 0.0f, originalColliderHeight = 0.0f;
    bool colliderAdjusted = false;
    float oldYPos = 0.0f;
    Vector3 feetPosition, headPosition;
    float feetPositionNew = 0.0f, headPositionNew = 0.0f;  // standing feet and head heights

    // Body outline points (world positions).
    Vector3 colliderBottom, colliderTop, colliderBottom2, colliderTop2;
    Vector3 colliderLeft, colliderRight, colliderLeft2, colliderRight2;
    Vector3 colliderLeftLonger, colliderRightLonger, colliderLeftLonger2, colliderRightLonger2;
    Vector3 colliderBack, colliderFront, colliderBackLonger, colliderFrontLonger, colliderFrontLonger2;
    bool colliderInWall = false;

    // Action gate and first person.
    bool canCrouchToAction = false;  // not crouched, or room to stand
    bool firstPersonButtonPressed = false, firstPersonStart = false, inFirstPersonMode = false;
    bool enabledLastUpdate = false;

    // Jumps.
    int currentJumpNumber = 0, totalJumpNumber = 0;
    float airSpeed = 0.0f, jumpTimer = 0.0f, jumpPerformedTime = 0.0f;
    bool inMidAirFromJump = false, jumpEnabled = false, jumpPossible = false;
    bool doubleJumpPossible = true;
    bool jumpPressed = false;
    float jumpPressedTimer = 0.0f;
    bool jumpPerformed = false, headHit = false;
    float yPos = 0.0f, yVel = 0.0f;
    Vector3 pos;  // the feet point: body position with y = collider bottom + 0.1
    Vector3 contactPoint;
    float noCollisionTimer = 0.0f;  // physics steps since the last body contact

    // Attack combo.
    int attackState = 0;  // 0 ground, wall or climb; 1 air; 2 crouch
    int currentAttackNumber = 0, totalAttackNumber = 0, attackPressesRemembered = 0;
    float attackPressedTimer = 0.0f;
    bool attackPressed = false, attackButtonPressed = false;
    float attackTimer = 0.0f;
    bool attackFinished = false, attackFinishedLastUpdate = false;
    float waitingBetweenAttacksTimerGround = 0.0f, waitingBetweenAttacksTimerAir = 0.0f;
    float attackPerformedTime = 0.0f;
    bool canAttack = false, attackedInMidAir = false;

    // Wall slide and wall jump.
    bool currentlyOnWall = false, onWallLastUpdate = false, turningToWall = false;
    bool middleWallJumpable = false, leftWallJumpable = false, rightWallJumpable = false;
    Vector3 wallNormal, wallHitPoint;
    float forwardDir = 0.0f, rightDir = 0.0f, originalForwardDir = 0.0f, originalRightDir = 0.0f;
    bool jumpedOffWallForWallJump = false;
    Vector3 originalWallJumpDirection, wallJumpDirection;
    float angleBetweenPlayerAndWall = 0.0f;
    bool wallBackHit = false;
    float distFromWall = 0.0f, firstDistFromWall = 0.0f;
    bool inMidAirFromWallJump = false;
    float wallJumpTimer = 0.0f, slideDownSpeed2 = 0.0f;
    bool onWallAnimation = false, rbUsesGravity = false, canChangeRbGravity = false;

    // Climbing.
    bool currentlyClimbingWall = false, wallIsClimbable = false, climbableWallInFront = false;
    bool wallInFront = false, finishedRotatingToWall = false;
    float jumpedOffClimbableObjectTimer = 1.0f;
    Vector3 jumpedOffClimbableObjectDirection, climbDirection;
    bool downCanBePressed = false, climbedUpAlready = false;
    Vector3 colCenter, colTop;
    bool aboveTop = false, reachedTopPoint = false, reachedBottomPoint = false;
    bool reachedRightPoint = false, reachedLeftPoint = false;
    float climbingMovement = 0.0f;
    bool beginClimbBurst = false, switchedDirection = false;
    float lastAxis = 0.0f, horizontalClimbSpeed = 0.0f, verticalClimbSpeed = 0.0f, arm = 0.0f;
    Vector3 centerPoint;
    float snapTimer = 1.0f;
    bool snappingToCenter = false, startedClimbing = false;
    bool firstTest = false, secondTest = false, thirdTest = false, fourthTest = false, fifthTest = false;
    int i = 0, tagNum = 0;  // climbing profile to try next, and the one in use
    bool turnBack = false;
    float turnBackTimer = 0.0f;
    bool turnBackMiddle = true, turnBackLeft = false, turnBackRight = false, back2 = false;
    Vector3 backPoint, turnBackPoint;
    Quaternion backRotation, normalRotation;
    Vector3 playerPosXZ;
    float playerPosY = 0.0f;
    bool pullingUp = false;
    float pullingUpTimer = 0.0f;
    bool pullUpLocationAcquired = false, movingToPullUpLocation = false;
    Vector3 movementVector, hitPoint;
    bool animatePullingUp = false;
    Vector3 rotationHit;
    Quaternion rotationNormal;
    float rotationState = 0.0f;
    bool hasNotMovedOnWallYet = false;
    Quaternion lastRot3;
    bool axisChanged = false;
    float horizontalAxis = 0.0f, climbingHeight = 0.0f, lastYPosOnWall = 0.0f;
    bool climbHeightReferenceSet = false;  // `lastYPosOnWall` holds a height of this climb
    float horizontalValue = 1.0f;
    Vector3 lastPos;
    Quaternion lastRot2;
    float distFromWallWhenStuck = 0.0f, firstDistFromWallWhenStuck = 0.0f;
    bool stuckInSamePos = false, stuckInSamePosNoCol = false;
    Ref<Component> wallScriptToEnable, wallScriptToDisable;
    bool currentlyEnablingAndDisablingWallScripts = false, wallScriptWarning = false;
    bool onWallScriptsFinished = false;
    TextList grabbedScriptsToDisable, grabbedScriptsToEnable;  // the lists the grab switched

    // Swimming.
    bool inWater = false;
    float inWaterTimer = 5.0f, outOfWaterTimer = 5.0f;
    float currentHeadPosition = 0.0f, currentFeetPosition = 0.0f;
    float rbHeadPositionOriginal = 0.0f, rbFeetPositionOriginal = 0.0f;
    float rbHeadPositionInWater = 0.0f, rbFeetPositionInWater = 0.0f;
    float rbHeadPositionInWater2 = 0.0f, rbFeetPositionInWater2 = 0.0f;
    Vector3 boundMin1, boundMax1, boundMin2, boundMax2;
    bool submergedEnough = false, submergedOnceAlready = false, canPressSwimButton = false;
    bool swimButtonPressed = false, reachedTopOfWater = false, atJumpHeight = false, stillAtTop = false;
    bool groundedAfterSwimming = false, notInWaterCollider = false;
    float inWaterPosY = 0.0f;
    Vector3 lastPosBeforeCollision, lastRotBeforeCollision;
    float xDeg = 0.0f, yDeg = 0.0f, xDeg2 = 0.0f;  // swimmer's yaw and pitch
    bool yDegIsLessThan92 = false;
    float swimHorizontalValue = 1.0f;
    bool axisNotPushedLeftOrRight = false;
    bool hPositive = true, vPositive = true;
    float hAxis = 0.0f, vAxis = 0.0f, hAxis2 = 0.0f, vAxis2 = 0.0f;
    float horizontalRotValue = 0.0f, verticalRotValue = 0.0f;
    float cameraYDeg = 0.0f, cameraYDeg2 = 0.0f, cameraYDeg3 = 0.0f, rotDiff = 0.0f;
    bool rotDiffSet = false;
    float yRotMinLimit = 0.0f, yRotMaxLimit = 0.0f;
    Quaternion swimRotation;
    bool canJumpOut = false;
    float noCollisionWithWaterTimer = 5.0f, noCollisionWithWaterSplashTimer = 5.0f;  // physics steps
    bool collidingWithWater = false;
    float ranThroughUpdateCount = 0.0f;  // physics steps run
    Vector3 swimDirection;
    float swimmingMovementSpeed = 0.0f;
    bool swimmingMovementTransferred = true;
    float swimState = 0.0f;
    bool donePulling = false, justSwitchedToSwimming = false, heldSwimButtonOnEnter = false;
    Ref<Component> swimScriptToEnable, swimScriptToDisable;
    bool currentlyEnablingAndDisablingSwimScripts = false, swimScriptWarning = false;
    bool swimScriptsFinished = false, playerUsesCC = false, canChangeCC = false;

    // Moving platforms.
    float noCollisionWithPlatformTimer = 0.0f;  // physics steps since the last platform contact
    Ref<SceneObject> oldParent;                 // the hero's parent before riding, or none
    Ref<SceneObject> emptyObject;               // the connector
    Ref<SceneObject> emptyObjectParent;         // the platform being ridden

    // Probe results and the body in use.
    RaycastHit hit, frontHit, backHit;
    Ref<Animator> animator;
    Ref<CharacterBody> characterController;  // the capsule body in use, or none
    Ref<RigidBody> rigidBody;                // the rigid body in use, or none

    // Layers.
    LayerMask collisionLayers = LayerMasks::HeroProbes;
    LayerMask noWaterCollisionLayers = LayerMasks::HeroProbesNoWater;

    bool Climb_Anim_Enabled = true;  // gates the cross-fade into "Climbing"

    // ---------------------------------------------------------------------------------------------
    int executionOrder() const override { return kExecutionOrder; }
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onLateFrame() override;
    void onSwitchOn() override;
    void onSwitchOff() override;
    void onCharacterHit(const CharacterHit& contact) override;
    void onCollisionStay(const Collision& collision) override;
    void onTriggerStay(Collider& other) override;

    /// Leaves a wall along the facing away from it (for scene bindings such as an animation event).
    void WallJump();

  private:
    struct PhysicsStep;
    static const PhysicsStep kPhysicsSteps[];

    // Life cycle (PlayerController.cpp).
    void StartUp();
    void PickBody();
    void RefreshWorkingCopies();
    void RefreshFeetPoint();
    void FetchAnimator();
    Animator* animatorWithController() const;
    void LevelAfterWallJump();
    void BuildSubVector();
    void ServeBoostRequests();
    void DrawWallJumpDetectors();
    void RecomputeProbeMasks();
    void CountContactFreeStep();
    void UpdateWaterContact();

    // Body and probes (PlayerControllerBody.cpp): the only code that talks to the physics.
    bool characterBodyInUse() const;
    bool rigidBodyInUse() const;
    void stopRigidBody();
    void moveBody(Vector3 displacement);
    void launchBody();
    float colliderBottomHeight() const;
    bool lineProbe(Vector3 from, Vector3 to, LayerMask mask, RaycastHit& out) const;
    bool rayProbe(Vector3 origin, Vector3 direction, float length, LayerMask mask, RaycastHit& out) const;
    /// Whether a ray straight down finds anything but triggers.
    bool solidBelow(Vector3 origin, float length, LayerMask mask) const;
    Vector3 bodyVelocity() const;
    void setRigidBodyVelocity(Vector3 velocity);
    void placeBody(Vector3 position);
    void lungeBody(Vector3 displacement);
    float bodySkin() const;
    bool rigidBodyGravity() const;
    void setRigidBodyGravity(bool on);
    bool headRoomClear();
    void levelBody();

    // Contacts (PlayerControllerContacts.cpp).
    void TouchedPoint(Vector3 point, Vector3 normal);
    void TouchedObject(SceneObject& touched);

    // Jumps and web boosts (PlayerControllerJumping.cpp).
    void CheckHeadHit();
    void JumpChainAndLanding();
    void Jump();
    void DoubleJump();
    void Web_Zip_Jump();
    void Web_Dragged_Jump();
    void Boost(float verticalSpeed);
    void PlayAtOnce(const char* state);
    void SpawnLandingEffect();

    // Ground, slopes, sliding and gravity (PlayerControllerGround.cpp).
    void DetermineGroundedState();
    void GettingGroundAndSlopeAngles();
    void CheckIfInBetweenSlopes();
    void SlopeSliding();
    void SlideFriction();
    void PreventBouncing();
    void ApplyGravity();
    void CheckRBForUseGravity();
    static float slopeAngle(const RaycastHit& record);
    bool shortRay(RaycastHit& into) const;
    std::array<Vector3, 17> groundRingOffsets() const;
    bool groundProbe(Vector3 offset, RaycastHit& into) const;
    float alongGroundSpeed(Vector3 normal) const;
    bool rigidBodyWindow() const;

    // Locomotion (PlayerControllerLocomotion.cpp).
    bool fightLockOn() const;
    bool fightHold() const;
    void GettingRotationDirection();
    void RotatePlayer();
    void SettingPlayerSpeed();
    void GettingMovementDirection();
    void LockAxisForSideScrolling();
    void MovePlayer();
    float cameraYaw() const;
    bool cameraOnHero() const;
    void FaceAlongLockedLine();
    float LockedLineYaw() const;
    void TurnBody(float horizontal, float vertical);
    void FaceCameraInFirstPerson();
    bool groundSnapWanted() const;
    void SnapToGround();
    bool walkableUnderRigidBody() const;
    bool groundHoldProbesHit() const;
    void MoveCharacterBody(float dt);
    void MoveRigidBody(float dt);
    void HardStickToGround();

    // Crouch (PlayerControllerCrouch.cpp).
    void CrouchToggle();
    void ChangeColliderHeightForCrouch();

    // Attack combo (PlayerControllerAttacks.cpp).
    void Attacks();
    void Attack();
    void CrouchAttack();
    void AdvanceAttack();
    /// Whether the ground (or air) record's wait between attacks is over.
    bool attackWaitOver(bool air) const;

    // Moving platforms (PlayerControllerPlatforms.cpp).
    void PlatformAttach(SceneObject& platform);
    void PlatformDetach();
    void MovingPlatformParenting();
    void FollowPlatform(Transform& connector, const Transform& platform);

    // Walls (PlayerControllerWalls.cpp).
    enum class WallColumn { Middle, Left, Right, Back };
    void CheckIfWallJumpIsPossible();
    void DirectionOfWallJump();
    void PerformWallJump();
    void CheckForWallRigidbody();
    void KeepRigidbodyFromStickingToWall();
    void HangOnWall(float dt);
    void LandFromWall();
    void SteerWallJump();
    void UpdateBodyOutline();
    Vector3 bodyCentre() const;
    Vector3 wallProbeStart(int level) const;
    Vector3 wallProbeEnd(WallColumn column, int level) const;
    /// Whether the probe of `column` at `level` hits a face steep enough to be a wall.
    bool wallProbe(WallColumn column, int level, RaycastHit& out) const;
    /// The lowest probe of `column` that hits a wall.
    bool firstWallHit(WallColumn column, RaycastHit& out) const;
    bool columnWallJumpable(WallColumn column);
    bool touchesClimbable(const RaycastHit& probe) const;
    bool hasRigidBodyComponent() const;
    bool facingAwayFromWall(float degrees) const;
    void crossFadeAtOnce(const char* state);
    float wallState() const;
    void setWallState(float state);

    // Climbing (PlayerControllerClimbing.cpp).
    const Climbing* activeProfile() const;
    void GettingClimbingValues();
    void SetClimbingVariables();
    void AvoidSlidingWhileClimbing();
    void CheckIfPlayerCanClimb();
    void ClimbingWall();
    void JumpOffOfClimb();
    void PushOffWall();
    void ClimbableObjectEdgeDetection();
    void SnapToCenter();
    void TurnToGrabLadder();
    void CheckClimbableEdges();
    void PullingUpClimbableObject();
    void AnimatingClimbing();
    void AvoidFallingWhileClimbing();
    void HoldClimbingHeight();
    /// Whether the line probe finds an object with the climbing tag in use (into `hit`).
    bool findsClimbable(Vector3 from, Vector3 to);
    /// The height of the surface detectors' level 1..6 above the body's position.
    Vector3 climbDetectorHeight(int level) const;
    bool hasClimbingProfile() const;
    void AdvanceProfileIndex();
    void ClimbBurst(float dt);
    void ClimbMove(float horizontal, float vertical, float dt);
    void LetGoOfClimb();
    void WallScriptEnablingDisabling();
    void DrawClimbingDetectors();

    // Turning with the surface, stuck handling and the snap (PlayerControllerClimbRotation.cpp).
    void WallClimbingRotation();
    void CheckIfStuck();
    void UnstickClimber();
    bool rotationProbeSet(Vector3 startSide, Vector3 endSide, float state, bool aim);
    bool stuckProbe(float length);

    // Climbing animation (PlayerControllerClimbAnimation.cpp).
    float climbPlaybackSpeed() const;

    // Edges of the surface (PlayerControllerClimbEdges.cpp).
    enum class EdgeHit { Miss, Other, Climbable };
    EdgeHit edgeProbe(Vector3 from, Vector3 to);
    bool edgeGroupClear(const Vector3* origins, int count);
    Vector3 edgeRowOrigin(bool top, float side) const;
    Vector3 topReference() const;
    Vector3 bottomReference() const;
    void RefreshColliderPoints();
    void CheckClimbableSide(float side, bool& seen, bool& reached);

    // Pull-up (PlayerControllerPullUp.cpp).
    bool pullUpLocationProbe();
    void StartPullUpIfAsked();

    // Walking off the top and grabbing back on (PlayerControllerWalkOff.cpp).
    struct LedgeLines {
        Vector3 aFrom, aTo, cFrom, cTo;  // b runs from aTo back to aFrom
    };
    LedgeLines ledgeLines(int level, float side, bool turn) const;
    bool ledgeTest(float side, bool turn);
    bool middleTest(bool turn);
    bool WalkedOffTheTop();
    void TurnBackStep();
    void GrabBackOn();

    // Swimming (PlayerControllerSwimming.cpp).
    void SplashCheck();
    void Swim();
    void Swim1();
    void Swim2();
    void Swim3();
    void Swim4();
    void Swim5();
    void Swim6();
    void Swim7();
    void Swim8();
    void Swim9();
    void CheckForCharacterController();
    void SwimScriptEnablingDisabling();

    // First person (PlayerControllerFirstPerson.cpp).
    void FirstPersonStart();
    void SwitchingToFirstPersonMode();
    void FirstPersonLateStep();
    /// First person turns the body with the camera now: not right after a switch-on, nor while the
    /// hero climbs, turns back on a climb or hangs on a wall.
    bool cameraTurnsBody() const;

    // Component switching by class name, shared by the swimming and climbing lists.
    struct ScriptLists {
        const TextList& disableList;  // switched off while engaged
        const TextList& enableList;   // switched on while engaged
        Ref<Component>& lastDisabled;
        Ref<Component>& lastEnabled;
        bool& switched;     // the lists are in their engaged setting
        bool& passRunning;  // a switching pass has run since the hero last became free
        bool& warning;      // a listed name was missing; logged at the end of the call
        std::string_view disableLead;
        std::string_view enableLead;
    };
    void SwitchScriptLists(bool engaged, const ScriptLists& lists);
    bool SwitchScripts(const TextList& names, Ref<Component>& last, bool on);
    void LogMissingScripts(const TextList& names, std::string_view lead);
};

}  // namespace ch
