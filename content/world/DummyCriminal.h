#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace ch {

class SceneObject;
class World;

/// A criminal that stands still to be fought: tagged "Criminal" with the `EnemyAI` fields the hero's
/// combat reads, a solid capsule the fight-facing ray and the attack hitbox meet, on the "NPC" layer.
/// It stands in for the real criminals until they come.
SceneObject& buildDummyCriminal(World& world, Vector3 position, Quaternion rotation = Quaternion::identity());

}  // namespace ch
