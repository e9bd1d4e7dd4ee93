#pragma once

namespace ch {

class AnimatorController;
class SceneObject;
class World;

/// The end of a fall on the hero root: the fall squash with its sounds, the landing, and the trigger
/// that keeps the fall timer at zero while criminals are near; the sprinting flag.
void buildLandingRig(World& world, SceneObject& hero);
/// The hero animator's squash states: lying ("Squashed") and getting up ("Squashed_GetUp").
void addSquashStates(AnimatorController& controller);

}  // namespace ch
