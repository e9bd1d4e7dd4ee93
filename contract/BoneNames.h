#pragma once

namespace ch {

/// The hero's bones (child objects that the hero's components and the content agree on).
namespace Bones {
inline constexpr const char* LeftHand = "LeftHand";
inline constexpr const char* RightHand = "RightHand";
/// The rope rig's pendulum bone that the hero hangs under while it swings.
inline constexpr const char* RopeBone = "Rope_Bone";
}  // namespace Bones

}  // namespace ch
