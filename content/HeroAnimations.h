#pragma once

#include <memory>

namespace ch {

class AnimatorController;

/// The hero's animation state machine: the states, parameters and clip lengths the game's movement
/// and ability code plays and tests by name. Shared by every hero rig.
std::shared_ptr<const AnimatorController> heroAnimatorController();
/// The web line's own state machine ("Web_Start" as the line shoots out).
std::shared_ptr<const AnimatorController> webLineAnimatorController();
/// The wind effect's state machine, blowing while its bool "Blow" is set.
std::shared_ptr<const AnimatorController> windAnimatorController();

}  // namespace ch
