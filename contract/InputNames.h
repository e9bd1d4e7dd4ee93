#pragma once

namespace ch {

/// The touch kit's axes.
namespace InputAxes {
inline constexpr const char* Horizontal = "Horizontal";
inline constexpr const char* Vertical = "Vertical";
inline constexpr const char* MouseX = "Mouse X";
inline constexpr const char* MouseY = "Mouse Y";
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
}  // namespace InputButtons

// Key codes the game reads stand in the touch kit (`KeyCode`, platform/input/TouchInput.h).

}  // namespace ch
