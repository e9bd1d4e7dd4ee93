#pragma once

namespace ch {

class AnimatorController;
class SceneObject;
class World;

/// The small body parts on the hero root: the slope limit around climbs, the climb-animation gate,
/// the climb pivots, the animator speed, the footsteps with their loudness and the blob shadows;
/// and, with a camera, the camera's view effects with its rig animator, connector and follower.
void buildLooksRig(World& world, SceneObject& hero, SceneObject* camera);
/// The footstep events of the hero's movement loop: a walk step and a run step each time a foot comes
/// down (the loudness component picks which one is heard).
void addFootstepEvents(AnimatorController& controller);

}  // namespace ch
