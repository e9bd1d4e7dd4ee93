#pragma once

namespace ch {

/// Names the hero camera's scene content and its tests agree on.
namespace CameraNames {
/// The camera's child shown only in first person.
inline constexpr const char* FirstPersonCrosshair = "FirstPersonCrosshair";
/// The tagged stand-in criminal of the game scene that the camera can lock onto.
inline constexpr const char* LockOnDummy = "LockOnDummy";
}  // namespace CameraNames

}  // namespace ch
