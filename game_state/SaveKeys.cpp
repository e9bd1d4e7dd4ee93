/*
 * Builds the list of save keys once, on first use, and answers lookups from it. The constructor
 * walks the rows in order, copying single keys and expanding each numbered family into one int
 * entry per number, with a few writers replaced by exact name. The entries hold views rather than
 * strings, so the names they point to must live as long as the table, which is not changed once
 * built.
 */
#include "game_state/SaveKeys.h"

#include <deque>
#include <string>
#include <vector>

namespace ch {

namespace {

// The default is held as a float for both types, which is exact for whole numbers up to 2^24.
constexpr SaveKey I(std::string_view name, int def, std::string_view by) {
    return {name, false, float(def), by};
}
constexpr SaveKey F(std::string_view name, float def, std::string_view by) {
    return {name, true, def, by};
}

constexpr std::string_view kShop = "CharacterMenu";
constexpr std::string_view kReward = "mission reward";
constexpr std::string_view kSettings = "settings menu";
constexpr std::string_view kClock = "DayNightCycle";
constexpr std::string_view kStory = "StoryManager";

/// A row of the table: one key, or a numbered family expanded in place.
struct Row {
    SaveKey key{};
    // Null marks a single-key row; otherwise it points at a constant in `SaveFamilies`, which
    // outlives the table.
    const SaveKeyFamily* family = nullptr;
    Row(SaveKey k) : key(k) {}
    Row(const SaveKeyFamily& f) : family(&f) {}
};

/// Keys of a family written by someone other than the family's writer.
struct Writer {
    std::string_view name;
    std::string_view writtenBy;
};

struct Table {
    // A deque, because `emplace_back` leaves existing elements in place; a growing vector would
    // move the strings and could leave the views in `keys` dangling.
    std::deque<std::string> familyNames;  // storage of the expanded families' names
    std::vector<SaveKey> keys;

    Table() {
        using namespace SaveFamilies;
        const Row rows[] = {
            I("graphicsQuality", 0, kSettings),
            F("musicVolume", 1, kSettings),
            F("sensX", 1, kSettings),
            F("sensY", 1, kSettings),
            I("Subscribed", 0, "MainMenuControls"),
            I("Tutorial_Enabled", 1, "PauseGame, settings menu"),
            I("gameStarted", 0, "MainMenuControls"),
            I("VelkorCoins", 0, "shop, rewards, enemies, ads"),
            F("Respect", 0, kReward),
            I("Current_Skin", 1, kShop),
            I("Current_Playable", 1, kShop),
            Achievements,
            SkinsOwned,
            PowersOwned,
            PlayablesOwned,
            // The last character's flag, so that it is bought once like the others.
            I("Playable_16_Owned", 0, kShop),
            PowersDisabled,
            I("firstAdComplete", 0, "MainMenuControls"),
            I("secondAdComplete", 0, "GameManager"),
            I("menuTutorialComplete", 0, "GameManager"),
            I("seenPolicyMessage", 0, "PolicyManager"),
            F("Hours", 8, kClock),
            F("Minutes", 0, kClock),
            I("Was_Night_Time", 0, kClock),
            I("Was_Sunset", 0, kClock),
            I("boss1", 18, kStory),
            I("boss2", 4, kStory),
            I("boss3", 6, kStory),
            ChaptersFinished,
            BossesDefeated,
        };
        const Writer writers[] = {
            {"has_Achievement_1", "MainMenuControls"},
            {"has_Achievement_12", "GameManager"},
            {"Super_Power_2_Owned", "CharacterMenu, FreeWebShoot"},
        };
        for (const Row& row : rows) {
            if (!row.family) {
                keys.push_back(row.key);
                continue;
            }
            // Both ends are included: `PowersDisabled` gives Super_Power_2_Disabled to
            // Super_Power_5_Disabled, four entries.
            for (int n = row.family->first; n <= row.family->last; ++n) {
                const std::string& name = familyNames.emplace_back(row.family->key(n));
                std::string_view by = row.family->writtenBy;
                // The match is on the whole generated name, so has_Achievement_1 does not also
                // catch has_Achievement_12.
                for (const Writer& w : writers)
                    if (w.name == name) by = w.writtenBy;
                keys.push_back(I(name, 0, by));
            }
        }
    }
};

const Table& table() {
    static const Table t;
    return t;
}

}  // namespace

std::span<const SaveKey> saveKeys() {
    return table().keys;
}

// The result points into the shared table, so the caller must not free it.
const SaveKey* findSaveKey(std::string_view name) {
    for (const auto& k : table().keys)
        if (k.name == name) return &k;
    return nullptr;
}

}  // namespace ch
