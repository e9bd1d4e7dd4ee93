#pragma once

namespace ch {

class SceneObject;
class World;

/// The web projectile family of the template library: a small trigger ball on a rigid body, tagged
/// for the enemies, that the web-shoot power fires with a push along its spawn point's forward.
/// A shot that hits nothing removes itself after a few seconds.
void buildWebProjectile(World& world, SceneObject& root);

}  // namespace ch
