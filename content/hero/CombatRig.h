#pragma once

namespace ch {

class SceneObject;
class World;

/// Everything of the hero's fight on and around the hero root: the attack hitbox "Player_Apply_Damage"
/// with its blood, the bone trackers with the strike effects and the limb trails, the sword in the hand
/// and on the back, the fight sounds, the status and freeze components, the playable model in use and
/// the 16 death ragdolls. Wires `FightMechanics` (already on the root) and the fight-facing sensor;
/// without a camera the attacks hold no camera turning.
void buildCombatRig(World& world, SceneObject& hero, SceneObject* camera);

}  // namespace ch
