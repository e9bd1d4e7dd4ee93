#pragma once

namespace ch {

class AnimatorController;
class PlayerController;

/// The hero's climbing profiles: "Vines" buildings and ladders.
void tuneClimbing(PlayerController& pc);

/// The hero animator's wall-hang state and parameters. The clips have lengths only; their poses come
/// with the hero's figure.
void addWallStates(AnimatorController& c);

}  // namespace ch
