#pragma once

#include "platform/math/Vector3.h"

namespace ch {

class SceneObject;
class World;

/// The enemies' template family: a street criminal and a boss (health 1000), each an `EnemyAI` on a
/// capsule character body tagged "Criminal" with its figure and animator, its floating health bar,
/// fight sign, shadow, coins popup, knock-out effect, sensors and ragdoll template; and the ragdolls,
/// whose first child is the root bone carrying the rigid body the enemy pushes.
void buildCriminal(World& world, SceneObject& root);
void buildBoss(World& world, SceneObject& root);
void buildCriminalRagdoll(World& world, SceneObject& root);
void buildBossRagdoll(World& world, SceneObject& root);

/// The hero's fight range: the trigger tagged "EnemyFightDetect" whose contact lets an enemy attack.
void addEnemyFightRange(World& world, SceneObject& hero);

/// The game scene's criminals around the hero's start `start` (the crossing the hero faces up the
/// street from), and the hero's fight range.
void placeStreetCriminals(World& world, Vector3 start, SceneObject& hero);

}  // namespace ch
