#pragma once

namespace ch {

class PhysicsWorld;

/// The project's layer table: every scene, template and test fixture takes its layers from here.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
/// Skipped by the default probe mask: the hero's capsule and every sensor trigger.
inline constexpr int IgnoreProbes = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
/// A city building while its detailed mesh collider is on.
inline constexpr int NearBuilding = 8;
inline constexpr int Building = 13;
inline constexpr int Vehicle = 14;
inline constexpr int NPC = 15;
inline constexpr int Ragdoll = 16;

/// Gives the physics the names of the layers (the game looks some of them up by name).
void registerNames(PhysicsWorld& physics);
}  // namespace Layers

/// Tags used by the content and the game code.
namespace Tags {
inline constexpr const char* Player = "Player";
inline constexpr const char* MainCamera = "MainCamera";
inline constexpr const char* Climbable = "Vines";
inline constexpr const char* StreetProp = "StreetProp";
inline constexpr const char* Criminal = "Criminal";
inline constexpr const char* Platform = "Platform";
inline constexpr const char* GroundDetector = "GroundDetector";
}  // namespace Tags

}  // namespace ch
