#pragma once

namespace ch {

class SceneObject;
class World;

/// The small body parts on the hero root: the slope limit around climbs, the climb-animation gate,
/// the climb pivots, the animator speed, the footsteps with their loudness and the blob shadows;
/// and, with a camera, the camera's view effects with its rig animator, connector and follower.
void buildLooksRig(World& world, SceneObject& hero, SceneObject* camera);

}  // namespace ch
