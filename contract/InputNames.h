#pragma once

#include "platform/input/TouchInput.h"

namespace ch {

/// The touch kit's axes.
namespace InputAxes {
inline constexpr const char* Horizontal = BuiltinAxes::kStickX;
inline constexpr const char* Vertical = BuiltinAxes::kStickY;
/// The look pad's deltas.
inline constexpr const char* MouseX = BuiltinAxes::kLookX;
inline constexpr const char* MouseY = BuiltinAxes::kLookY;
inline constexpr const char* MouseScrollWheel = "Mouse ScrollWheel";
}  // namespace InputAxes

/// The touch kit's buttons.
namespace InputButtons {
inline constexpr const char* Jump = "Jump";
inline constexpr const char* Fire1 = "Fire1";  // attack
inline constexpr const char* Fire2 = "Fire2";
inline constexpr const char* Fire3 = "Fire3";  // run; the camera's orbit button
inline constexpr const char* Defend = "Defend";
inline constexpr const char* WebDrag = "Web Drag";
inline constexpr const char* Fly = "Fly";
inline constexpr const char* Pause = "Pause";
inline constexpr const char* Sprint = "Sprint";
}  // namespace InputButtons

/// Key codes the game reads.
namespace KeyCode {
inline constexpr int Escape = 27;  // the device back key
inline constexpr int E = 101;      // counts as the web key
inline constexpr int Web = 326;
inline constexpr int CrouchA = 306;
inline constexpr int CrouchB = 358;
}  // namespace KeyCode

}  // namespace ch
