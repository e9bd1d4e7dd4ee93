#pragma once

namespace ch {

/// Names of the scene objects that components, the app and the tests look up by name, and of the
/// objects that the hero's components create themselves.
namespace ObjectNames {
/// The hero root, with the movement component and the capsule body.
inline constexpr const char* Hero = "PlayerController";
/// The hero's camera, with the camera controller.
inline constexpr const char* HeroCamera = "PlayerCamera";
/// The game state once it has taken its persistent name.
inline constexpr const char* GameManager = "GameManager_Save";
/// The game state's object as a scene creates it, before it takes its persistent name.
inline constexpr const char* GameState = "GameState";
/// The object that the hero hangs under while it rides a moving platform.
inline constexpr const char* PlatformConnector = "PlatformPlayerConnector";
/// The parent of the hero's playable character models ("Playable_1" ... "Playable_16").
inline constexpr const char* PlayerModels = "Player_Models";
}  // namespace ObjectNames

}  // namespace ch
