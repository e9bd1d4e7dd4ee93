#pragma once

namespace ch {

class SceneObject;
class World;

/// The game scene's head-up displays: the hero's bars, Respect, coins, the boss bar on the in-game
/// canvas, the countdown on the timer canvas, the waypoint (off until a mission sets its target), and
/// the web-shoot, fly and direction-pad displays on the controls canvas.
void buildHudDisplays(World& world, SceneObject& hero, SceneObject& inGame, SceneObject& controls,
                      SceneObject& timerCanvas);

}  // namespace ch
