#pragma once

namespace ch {

class AnimatorController;
class SceneObject;
class World;

/// The small body parts on the hero root: the slope limit around climbs, the climb-animation gate,
/// the climb pivots, the animator speed, the footsteps with their loudness and the blob shadows;
/// and, with a camera, the camera's view effects with its rig animator, connector and follower.
void buildLooksRig(World& world, SceneObject& hero, SceneObject* camera);
/// The run loop beside the movement (walk) loop, with the transitions between them by speed, and
/// their footstep events: walk steps on the walk loop, run steps on the run loop, each time a foot
/// comes down. Call after the movement state is added.
void addFootstepStates(AnimatorController& controller);

}  // namespace ch
