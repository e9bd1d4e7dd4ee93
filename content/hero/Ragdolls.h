#pragma once

#include <vector>

namespace ch {

class SceneObject;
class World;

/// The hero's death ragdolls, one per playable character: each a set of rigid bodies on the "Ragdoll"
/// layer, one per bone of the figure, tied to its parent bone by a cone-twist joint. They hang switched
/// off under `parent` (the hero) so that the one switched on at death starts in the hero's pose.
/// Element n - 1 is the ragdoll of playable n.
std::vector<SceneObject*> buildHeroRagdolls(World& world, SceneObject& parent);

}  // namespace ch
