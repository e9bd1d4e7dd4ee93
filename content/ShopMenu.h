#pragma once

namespace ch {

class SceneObject;
class World;

/// The main menu's coin shop: a shop button on `mainMenu`, the strip of item cards (9 suits, 5 powers,
/// 16 characters) with their prices, each card's canvas with its buy and wear buttons (and, for powers
/// 2..5, the on/off switches), the coin screen, the suit viewer and the shop's sounds. The three starter
/// items cost nothing, so a first run can take them.
void buildShopMenu(World& world, SceneObject& mainMenu);

}  // namespace ch
