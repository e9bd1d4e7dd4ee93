#pragma once

namespace ch {

class SceneObject;
class World;
namespace hero_rig {
struct Sensors;
}

/// The charged jump, the jump off a climbed wall, the dodge with its follow and dodge point, and the
/// super powers' wiring (web spawn point, projectile template, speed effect, strength), on the hero
/// built with its web rig and (when there is one) its camera and fight.
void buildPowersRig(World& world, SceneObject& hero, const hero_rig::Sensors& sensors, SceneObject* camera);

}  // namespace ch
