#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ch {

/// One key of the save: its name (the field it mirrors), its type, the value a read gives when the key
/// is absent, and the component that writes it.
struct SaveKey {
    std::string_view name;
    bool isFloat;
    float defaultValue;
    std::string_view writtenBy;
};

/// A numbered family of int keys, "<prefix><n><suffix>" for n from `first` to `last`, all 0 when
/// absent. The save table and the game state's flag tables are both made from these.
struct SaveKeyFamily {
    std::string_view prefix;
    std::string_view suffix;
    int first;
    int last;
    std::string_view writtenBy;  // who writes them; the save table names the exceptions

    constexpr int count() const { return last - first + 1; }
    constexpr bool has(int n) const { return n >= first && n <= last; }
    std::string key(int n) const { return std::string(prefix) + std::to_string(n) + std::string(suffix); }
};

namespace SaveFamilies {
inline constexpr SaveKeyFamily Achievements{"has_Achievement_", "", 1, 13, "mission reward"};
inline constexpr SaveKeyFamily SkinsOwned{"Player_Skin_", "_Owned", 1, 9, "CharacterMenu"};
inline constexpr SaveKeyFamily PowersOwned{"Super_Power_", "_Owned", 1, 5, "CharacterMenu"};
inline constexpr SaveKeyFamily PlayablesOwned{"Playable_", "_Owned", 1, 15, "CharacterMenu"};
inline constexpr SaveKeyFamily PowersDisabled{"Super_Power_", "_Disabled", 2, 5, "SuperPowerEnableDisable"};
inline constexpr SaveKeyFamily ChaptersFinished{"chapter", "Finished", 1, 3, "StoryManager"};
inline constexpr SaveKeyFamily BossesDefeated{"boss", "Defeated", 1, 21, "StoryManager"};
}  // namespace SaveFamilies

/// Every key the game keeps in its key-value store, in one table.
std::span<const SaveKey> saveKeys();
/// The entry of a key, or nullptr.
const SaveKey* findSaveKey(std::string_view name);

}  // namespace ch
