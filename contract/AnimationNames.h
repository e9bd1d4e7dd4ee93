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
/// The side wall runs.
inline constexpr const char* SideRunLeft = "Side_Run_Left";
inline constexpr const char* SideRunRight = "Side_Run_Right";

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
/// The wind effect's bool.
inline constexpr const char* Blow = "Blow";
}  // namespace AnimParams

/// Animation events and the clips that components play by name.
namespace AnimEvents {
/// On the web swings' downswing: the whoosh.
inline constexpr const char* WebMove = "Web_Move";
}  // namespace AnimEvents

namespace AnimClips {
inline constexpr const char* WindLetGo = "Wind_Let_Go";
}  // namespace AnimClips

}  // namespace ch
