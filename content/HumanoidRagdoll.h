#pragma once

#include "content/HumanoidRig.h"

namespace ch {

/// Makes a built figure a ragdoll: each humanoid bone with a part gets its collider and a rigid body
/// (its share of `mass`, kg of the whole figure), tied at its own pivot by a cone-twist joint to the
/// nearest bone above it that has a body. The shoulders, web shooters and web points ride the body
/// they hang under.
void addRagdollBodies(const Humanoid& figure, float mass);

}  // namespace ch
