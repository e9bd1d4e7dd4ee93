#pragma once

#include <memory>

namespace ch {

class AnimatorController;

/// The criminals' and bosses' animator: locomotion driven by the bools "run", "strafeLeft",
/// "strafeRight", "walkBackwards", "fall" and "webbed"; the four attack clips, each with its strike
/// pose and the `DamagePlayer` event at the blow; six hit clips, the fall loop, the webbed hold and
/// the get-up.
std::shared_ptr<const AnimatorController> enemyAnimatorController();

}  // namespace ch
