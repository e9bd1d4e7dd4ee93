/*
 * Turns a shop type and item number into the flag in the game state and the save key that belongs
 * to it; both lookups have to accept the same items.
 */
#include "game_state/ShopItems.h"

#include "game_state/GameManager.h"
#include "game_state/SaveKeys.h"

namespace ch::ShopItems {

namespace {
constexpr int kSkin = 0, kPower = 1, kPlayable = 2;
// `PlayablesOwned` ends at 15, so both lookups admit this character separately.
constexpr int kLastPlayable = 16;
}  // namespace

int* ownedFlag(GameManager& gm, int type, int item) {
    if (type == kSkin) return gm.skinOwnedFlag(item);
    if (type == kPower) return gm.powerOwnedFlag(item);
    if (type == kPlayable) return item == kLastPlayable ? &gm.Playable_16_Owned : gm.playableOwnedFlag(item);
    return nullptr;
}

std::string ownedKey(int type, int item) {
    using namespace SaveFamilies;
    if (type == kSkin && SkinsOwned.has(item)) return SkinsOwned.key(item);
    if (type == kPower && PowersOwned.has(item)) return PowersOwned.key(item);
    if (type == kPlayable && (PlayablesOwned.has(item) || item == kLastPlayable))
        return "Playable_" + std::to_string(item) + "_Owned";
    return "";
}

}  // namespace ch::ShopItems
