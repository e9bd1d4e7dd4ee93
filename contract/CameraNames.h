#pragma once

namespace ch {

/// Names the hero camera's scene content and its tests agree on.
namespace CameraNames {
/// The lock-on pointer's template; every pointer shown over a target carries this name.
inline constexpr const char* LockOnPointer = "LockOnPointer";
/// The camera's child shown only in first person.
inline constexpr const char* FirstPersonCrosshair = "FirstPersonCrosshair";
/// The tagged stand-in criminal of the game scene that the camera can lock onto.
inline constexpr const char* LockOnDummy = "LockOnDummy";
}  // namespace CameraNames

}  // namespace ch
