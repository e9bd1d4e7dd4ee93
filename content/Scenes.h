#pragma once

#include "contract/SceneFlowNames.h"

namespace ch {

class World;

/// The name of the scene a run starts in.
inline constexpr const char* kStartupScene = SceneNames::Startup;

/// Registers every scene builder of the game with the world and fills its template library.
void registerContent(World& world);

}  // namespace ch
