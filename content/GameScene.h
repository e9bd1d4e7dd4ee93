#pragma once

#include "contract/SceneFlowNames.h"

namespace ch {

class World;
struct CityLayout;

inline constexpr const char* kGameScene = SceneNames::Game;

/// The city the hero plays in.
const CityLayout& gameCityLayout();
void buildGameScene(World& world);

}  // namespace ch
