#pragma once

#include <memory>

namespace ch {

class AnimatorController;

/// The hero's animation state machine: the states, parameters and clip lengths the game's movement
/// and ability code plays and tests by name. Shared by every hero rig.
std::shared_ptr<const AnimatorController> heroAnimatorController();

}  // namespace ch
