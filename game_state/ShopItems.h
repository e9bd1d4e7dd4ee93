#pragma once

#include <string>

namespace ch {

class GameManager;

/// The shop's numbered items and the save keys of their flags.
namespace ShopItems {
/// The owned flag of suit 1..9, power 1..5 or character 1..16 (`type` as `CharacterMenu::ItemType`),
/// or null outside the range.
int* ownedFlag(GameManager& gm, int type, int item);
/// Its save key ("" outside the range).
std::string ownedKey(int type, int item);
}  // namespace ShopItems

}  // namespace ch
