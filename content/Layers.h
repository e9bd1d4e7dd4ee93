#pragma once

#include "contract/Layers.h"
#include "contract/Tags.h"

namespace ch {

class PhysicsWorld;

namespace Layers {
/// Gives the physics the names of the layers (the game looks some of them up by name).
void registerNames(PhysicsWorld& physics);
}  // namespace Layers

}  // namespace ch
