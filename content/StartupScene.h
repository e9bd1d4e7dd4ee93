#pragma once

namespace ch {

class World;

/// The first scene of a run.
void buildStartupScene(World& world);

}  // namespace ch
