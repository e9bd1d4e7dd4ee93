#pragma once

namespace ch {

class AnimatorController;
class PlayerController;

/// The hero's climbing profiles: "Vines" buildings and ladders.
void tuneClimbing(PlayerController& pc);

/// The hero animator's wall-hang state and parameters, and the poses of the hang and of climbing.
void addWallStates(AnimatorController& c);

}  // namespace ch
