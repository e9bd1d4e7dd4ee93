#pragma once

#include <string>
#include <string_view>

namespace ch {

/// States of the hero's animator (and of the web line's and the wind's).
namespace AnimStates {
/// Idle, walk and run, blended by `AnimParams::Speed`.
inline constexpr const char* Movement = "Movement";
inline constexpr const char* Jump = "Jump";
inline constexpr const char* DoubleJump = "DoubleJump";
inline constexpr const char* Falling = "Falling";
inline constexpr const char* Land = "Land";
inline constexpr const char* Climbing = "Climbing";
inline constexpr const char* Swimming = "Swimming";
inline constexpr const char* Attack = "Attack";
inline constexpr const char* WebZip = "Web_Zip";
/// Stems of the sided web states: "<stem><number>_Left" or "<stem><number>_Right", numbers from 1.
inline constexpr const char* WebSwingStem = "Web_Swing_";
inline constexpr const char* LetGoStem = "Let_Go_";
inline constexpr int kWebSwingCount = 4;
inline constexpr int kLetGoCount = 9;
inline constexpr const char* PropSwingLeft = "Prop_Swing_Left";
inline constexpr const char* PropSwingRight = "Prop_Swing_Right";
inline constexpr const char* PropSwingLeftLetGo = "Prop_Swing_Left_Let_Go";
inline constexpr const char* PropSwingRightLetGo = "Prop_Swing_Right_Let_Go";
/// The fall squash: lying on the ground, then getting up.
inline constexpr const char* Squashed = "Squashed";
inline constexpr const char* SquashedGetUp = "Squashed_GetUp";
/// The wall hang and the wall-jump flight, told apart by `AnimParams::WallState`.
inline constexpr const char* WallJump = "WallJump";
inline constexpr const char* Crouching = "Crouching";
inline constexpr const char* SideRunLeft = "Side_Run_Left";
inline constexpr const char* SideRunRight = "Side_Run_Right";
inline constexpr const char* WebDragGround = "WebDrag_Ground";
inline constexpr const char* WebDragAir = "WebDrag_Air";
/// The run loop: the movement blend again, entered and left by `AnimParams::Speed`; it carries the
/// run steps, "Movement" the walk steps.
inline constexpr const char* Run = "Run";

/// The web line's animator.
inline constexpr const char* WebLineIdle = "Idle";
inline constexpr const char* WebStart = "Web_Start";
/// The wind effect's animator.
inline constexpr const char* WindCalm = "Calm";
inline constexpr const char* WindBlowing = "Blowing";

/// The name of a sided web state: `sided(WebSwingStem, 2, true)` is "Web_Swing_2_Left".
inline std::string sided(std::string_view stem, int number, bool left) {
    return std::string(stem) + std::to_string(number) + (left ? "_Left" : "_Right");
}
}  // namespace AnimStates

/// Parameters of the animators.
namespace AnimParams {
inline constexpr const char* Speed = "speed";
inline constexpr const char* JumpNumber = "jumpNumber";
inline constexpr const char* Crouch = "crouch";
inline constexpr const char* ClimbState = "climbState";
inline constexpr const char* ArmToClimbWith = "armToClimbWith";
inline constexpr const char* ClimbSpeedHorizontal = "climbSpeedHorizontal";
inline constexpr const char* ClimbSpeedVertical = "climbSpeedVertical";
/// 0 none; 3 or 4 hanging on a wall (facing across it less or more than a right angle from the
/// hero's right), 1 or 2 likewise flying from a wall jump.
inline constexpr const char* WallState = "wallState";
inline constexpr const char* Grounded = "grounded";
/// The movement component's attack combo: 0 ground, 1 air, 2 crouch; and the attack shown (from 1).
inline constexpr const char* AttackState = "attackState";
inline constexpr const char* AttackNumber = "attackNumber";
/// The wind effect's bool.
inline constexpr const char* Blow = "Blow";
}  // namespace AnimParams

/// Authored transitions that the controller's landing cuts short.
namespace AnimTransitions {
inline constexpr const char* MovementToFalling = "Movement -> Falling";
inline constexpr const char* FallingToMovement = "Falling -> Movement";
inline constexpr const char* JumpToFalling = "Jump -> Falling";
inline constexpr const char* DoubleJumpToFalling = "DoubleJump -> Falling";
inline constexpr const char* MovementToCrouching = "Movement -> Crouching";
}  // namespace AnimTransitions

/// Animation events and the clips that components play by name.
namespace AnimEvents {
/// On the web swings' downswing: the whoosh.
inline constexpr const char* WebMove = "Web_Move";
}  // namespace AnimEvents

namespace AnimClips {
inline constexpr const char* WindLetGo = "Wind_Let_Go";
}  // namespace AnimClips

/// The hero camera rig's own animator: its states and parameters.
namespace CameraRigNames {
inline constexpr const char* Default = "Camera_Default";
inline constexpr const char* Web = "Camera_Web";
inline constexpr const char* Air = "Camera_Air";
inline constexpr const char* Move = "Move";
inline constexpr const char* Fight = "Fight";
}  // namespace CameraRigNames

/// The footstep events of the hero's walk and run clips.
namespace FootstepEvents {
inline constexpr const char* Step = "Step_Sound";
inline constexpr const char* RunStep = "RunStepSound";
}  // namespace FootstepEvents

}  // namespace ch
