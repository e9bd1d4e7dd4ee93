#pragma once

namespace ch {

class SceneObject;
class World;

/// The effects family of the template library: one-shot bursts that remove themselves once played.
/// The landing dust, spawned where the hero lands.
void buildLandingEffect(World& world, SceneObject& root);
/// The burst of a double jump and of the web boosts.
void buildDoubleJumpEffect(World& world, SceneObject& root);

}  // namespace ch
