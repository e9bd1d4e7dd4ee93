#pragma once

namespace ch {

class World;
struct CityLayout;

inline constexpr const char* kGameScene = "Game";

/// The city the hero plays in.
const CityLayout& gameCityLayout();
void buildGameScene(World& world);

}  // namespace ch
