#pragma once

namespace ch {

class SceneObject;
class World;

/// The game scene's display owner "Manage_HUD" with everything its `PauseGame` switches (pause menu,
/// in-game, controls and effect canvases, minimaps, banners, tutorial, loading, music and ambience),
/// and the death and mission-failed screens with their `MissionFailedMenu`. Built after the hero.
void buildGameHud(World& world, SceneObject& hero);

}  // namespace ch
