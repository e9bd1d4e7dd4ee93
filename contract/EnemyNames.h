#pragma once

// Names the enemies' components and their content agree on: the enemy and health-bar animators, the
// enemies' event and the save key of their coins. Tags and layers stand in the shared headers.

namespace ch::EnemyNames {

// Enemy animator: bools.
inline constexpr const char* Run = "run";
inline constexpr const char* StrafeLeft = "strafeLeft";
inline constexpr const char* StrafeRight = "strafeRight";
inline constexpr const char* WalkBackwards = "walkBackwards";
inline constexpr const char* Fall = "fall";
inline constexpr const char* Webbed = "webbed";
// Enemy animator: states.
inline constexpr const char* Attack[4] = {"Attack1", "Attack2", "Attack3", "Attack4"};
inline constexpr const char* EnemyHit[6] = {"EnemyHit1", "EnemyHit2", "EnemyHit3",
                                            "EnemyHit4", "EnemyHit5", "EnemyHit6"};
inline constexpr const char* Falling = "Falling";
inline constexpr const char* WebbedState = "Webbed";
inline constexpr const char* EnemyGetUp = "EnemyGetUp";
// Health bar animator.
inline constexpr const char* EnemyHealthBar_Hit = "EnemyHealthBar_Hit";
// The attack clips' event (a method of `EnemyAI`).
inline constexpr const char* DamagePlayer = "DamagePlayer";
// Save key of the coins.
inline constexpr const char* VelkorCoinsKey = "VelkorCoins";

}  // namespace ch::EnemyNames
