#pragma once

#include "platform/core/SceneObject.h"
#include "platform/present/Camera.h"

namespace ch {

/// Tags that the content sets and the game code compares.
namespace Tags {
inline constexpr const char* Untagged = kUntaggedTag;
inline constexpr const char* Player = "Player";
/// The tag the presentation looks for to find the main camera.
inline constexpr const char* MainCamera = Camera::kMainCameraTag;
/// What the hero climbs and attaches its web to (the city's buildings).
inline constexpr const char* Climbable = "Vines";
inline constexpr const char* StreetProp = "StreetProp";
inline constexpr const char* Criminal = "Criminal";
inline constexpr const char* Enemy = "Enemy";
inline constexpr const char* Platform = "Platform";
inline constexpr const char* GroundDetector = "GroundDetector";
/// Ladders: climbed straight up and down, under a climbing profile of their own.
inline constexpr const char* Ladder = "Ladder";
/// The hero's web projectile, as the enemies recognise it.
inline constexpr const char* WebAttack = "WebAttack";
/// The hero's attack hitbox.
inline constexpr const char* PlayerAttack = "PlayerAttack";
/// Pedestrians and cars.
inline constexpr const char* Pedestrian = "Pedestrian";
}  // namespace Tags

}  // namespace ch
