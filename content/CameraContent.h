#pragma once

#include "platform/math/Vector3.h"

namespace ch {

class SceneObject;
class World;
struct HeroRig;

/// Template builder of the lock-on pointer: a small yellow diamond, out of the probes' way.
void buildLockOnPointer(World& world, SceneObject& root);

/// The game's camera settings over the rig's camera: locks onto criminals with the pointer, the
/// first-person toggle on "Fire3", and a crosshair shown only in first person.
void fitGameCamera(World& world, const HeroRig& rig);

/// A standing stand-in criminal "LockOnDummy" with its feet at `position`, for the camera to lock onto.
SceneObject& buildLockOnDummy(World& world, Vector3 position);

}  // namespace ch
