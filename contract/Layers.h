#pragma once

#include "platform/physics/LayerMask.h"

namespace ch {

/// The project's layer table: every scene, template, component and test fixture takes its layers
/// from here.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
/// Skipped by the default probe mask: the hero's capsule and every sensor trigger.
inline constexpr int IgnoreProbes = kIgnoreProbesLayer;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
/// A city building while its detailed mesh collider is on.
inline constexpr int NearBuilding = 8;
inline constexpr int Building = 13;
inline constexpr int Vehicle = 14;
inline constexpr int NPC = 15;
inline constexpr int Ragdoll = 16;
/// Street poles and similar props: solid, but no ground to the hero's ground sensors.
inline constexpr int StreetProp = 17;
}  // namespace Layers

/// The layers' names as the physics knows them: the sensors look layers up by these.
namespace LayerNames {
inline constexpr const char* Default = "Default";
inline constexpr const char* TransparentFX = "TransparentFX";
inline constexpr const char* IgnoreProbes = "Ignore Raycast";
inline constexpr const char* Water = "Water";
inline constexpr const char* UI = "UI";
inline constexpr const char* NearBuilding = "NearBuilding";
inline constexpr const char* Building = "Building";
inline constexpr const char* Vehicle = "Vehicle";
inline constexpr const char* NPC = "NPC";
inline constexpr const char* Ragdoll = "Ragdoll";
inline constexpr const char* StreetProp = "StreetProp";
}  // namespace LayerNames

/// Masks built from the layers.
namespace LayerMasks {
/// What the hero's probes see: every layer but the hero's own.
inline constexpr LayerMask HeroProbes = LayerMask::everything().without(Layers::IgnoreProbes);
/// The hero's probes with the water left out.
inline constexpr LayerMask HeroProbesNoWater = HeroProbes.without(Layers::Water);
/// What stops the camera: every layer but the hero's own and the water.
inline constexpr LayerMask CameraBlockers = HeroProbesNoWater;
}  // namespace LayerMasks

}  // namespace ch
