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
}  // namespace InputButtons

// The key codes the game reads (back key, web key, crouch keys) are the kit's own: `KeyCode` in
// platform/input/TouchInput.h.

}  // namespace ch
