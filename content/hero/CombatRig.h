#pragma once

namespace ch {

class PlayerStatus;
class SceneObject;
class World;

/// Everything of the hero's fight on and around the hero root: the attack hitbox "Player_Apply_Damage"
/// with its blood, the bone trackers with the strike effects and the limb trails, the sword in the hand
/// and on the back, the fight sounds, the status and freeze components, the playable model in use and
/// the 16 death ragdolls. Wires `FightMechanics` (already on the root) and the fight-facing sensor.
void buildCombatRig(World& world, SceneObject& hero, SceneObject& camera);

/// The game scene's end screens and the pause owner "Manage_HUD" that the death reaches, wired into the
/// hero's `PlayerStatus`. Returns the died canvas.
SceneObject& buildEndScreens(World& world, PlayerStatus& status);

}  // namespace ch
