#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace ch {

class SceneObject;
class World;

/// The hero as the game scene holds it: the root "PlayerController" (capsule body with its pivot at
/// the feet, movement controller, combat, animator) and its sensors on child objects, all on the
/// probe-ignored layer, wired to each other and to the camera, with the game's tuning.
struct HeroRig {
    SceneObject* root = nullptr;
    SceneObject* camera = nullptr;
};

/// Builds the hero and its camera "PlayerCamera" into the scene being built.
HeroRig buildHeroRig(World& world, Vector3 position, Quaternion rotation = Quaternion::identity());

}  // namespace ch
