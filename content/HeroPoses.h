#pragma once

namespace ch {

class AnimatorController;

/// Gives the hero's states their poses: idle, walk and run (and crouched) blended in the movement
/// state, the jump chain, the fall and the landing, the four web swings and nine releases on each
/// side, and the zip. The tables are in HeroPoses.cpp.
void addHeroPoses(AnimatorController& controller);

}  // namespace ch
