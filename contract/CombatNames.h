#pragma once

// Names that the combat components and the scene content agree on: animator parameters, states and
// events of the fight, and the objects of the hero's status and its death. Inputs, tags and layers
// stand in the shared contract headers.

namespace ch::CombatNames {

// Hero animator: bools and states.
inline constexpr const char* Fight1 = "Fight1";
inline constexpr const char* SwordFight = "Sword_Fight";  // both the bool and the state
inline constexpr const char* FightMove1 = "FightMove1";
inline constexpr const char* SkyPunching = "SkyPunching";

// Animation events of the fight clips (methods of `FightMechanics`).
inline constexpr const char* Attack_Stop = "Attack_Stop";
inline constexpr const char* Apply_Left_Fist = "Apply_Left_Fist";
inline constexpr const char* Apply_Right_Fist = "Apply_Right_Fist";
inline constexpr const char* Apply_Final_Fist = "Apply_Final_Fist";
inline constexpr const char* Apply_Left_Kick = "Apply_Left_Kick";
inline constexpr const char* Apply_Right_Kick = "Apply_Right_Kick";
inline constexpr const char* Apply_Double_Kick = "Apply_Double_Kick";
inline constexpr const char* Apply_Sword = "Apply_Sword";
inline constexpr const char* LeftFistTrail = "LeftFistTrail";
inline constexpr const char* RightFistTrail = "RightFistTrail";
inline constexpr const char* LeftFootTrail = "LeftFootTrail";
inline constexpr const char* RightFootTrail = "RightFootTrail";
inline constexpr const char* DoubleFootTrail = "DoubleFootTrail";
inline constexpr const char* SwordSwayLeft = "SwordSwayLeft";
inline constexpr const char* SwordSwayRight = "SwordSwayRight";
inline constexpr const char* PlayMissSound = "PlayMissSound";
inline constexpr const char* PlaySlashSound = "PlaySlashSound";
inline constexpr const char* PlayLungeSound = "PlayLungeSound";
inline constexpr const char* PlayMoveSound = "PlayMoveSound";

// Scene objects.
inline constexpr const char* PlayerAttackObject = "Player_Apply_Damage";

/// Playable characters, each with its own ragdoll.
inline constexpr int kPlayableCount = 16;

}  // namespace ch::CombatNames
