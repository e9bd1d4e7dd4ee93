#include "game_state/SaveKeys.h"

#include <array>

namespace ch {

namespace {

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

constexpr auto kKeys = std::to_array<SaveKey>({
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
    I("has_Achievement_1", 0, "MainMenuControls"),
    I("has_Achievement_2", 0, kReward),
    I("has_Achievement_3", 0, kReward),
    I("has_Achievement_4", 0, kReward),
    I("has_Achievement_5", 0, kReward),
    I("has_Achievement_6", 0, kReward),
    I("has_Achievement_7", 0, kReward),
    I("has_Achievement_8", 0, kReward),
    I("has_Achievement_9", 0, kReward),
    I("has_Achievement_10", 0, kReward),
    I("has_Achievement_11", 0, kReward),
    I("has_Achievement_12", 0, "GameManager"),
    I("has_Achievement_13", 0, kReward),
    I("Player_Skin_1_Owned", 0, kShop),
    I("Player_Skin_2_Owned", 0, kShop),
    I("Player_Skin_3_Owned", 0, kShop),
    I("Player_Skin_4_Owned", 0, kShop),
    I("Player_Skin_5_Owned", 0, kShop),
    I("Player_Skin_6_Owned", 0, kShop),
    I("Player_Skin_7_Owned", 0, kShop),
    I("Player_Skin_8_Owned", 0, kShop),
    I("Player_Skin_9_Owned", 0, kShop),
    I("Super_Power_1_Owned", 0, kShop),
    I("Super_Power_2_Owned", 0, "CharacterMenu, FreeWebShoot"),
    I("Super_Power_3_Owned", 0, kShop),
    I("Super_Power_4_Owned", 0, kShop),
    I("Super_Power_5_Owned", 0, kShop),
    I("Playable_1_Owned", 0, kShop),
    I("Playable_2_Owned", 0, kShop),
    I("Playable_3_Owned", 0, kShop),
    I("Playable_4_Owned", 0, kShop),
    I("Playable_5_Owned", 0, kShop),
    I("Playable_6_Owned", 0, kShop),
    I("Playable_7_Owned", 0, kShop),
    I("Playable_8_Owned", 0, kShop),
    I("Playable_9_Owned", 0, kShop),
    I("Playable_10_Owned", 0, kShop),
    I("Playable_11_Owned", 0, kShop),
    I("Playable_12_Owned", 0, kShop),
    I("Playable_13_Owned", 0, kShop),
    I("Playable_14_Owned", 0, kShop),
    I("Playable_15_Owned", 0, kShop),
    I("Super_Power_2_Disabled", 0, "SuperPowerEnableDisable"),
    I("Super_Power_3_Disabled", 0, "SuperPowerEnableDisable"),
    I("Super_Power_4_Disabled", 0, "SuperPowerEnableDisable"),
    I("Super_Power_5_Disabled", 0, "SuperPowerEnableDisable"),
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
    I("chapter1Finished", 0, kStory),
    I("chapter2Finished", 0, kStory),
    I("chapter3Finished", 0, kStory),
    I("boss1Defeated", 0, kStory),
    I("boss2Defeated", 0, kStory),
    I("boss3Defeated", 0, kStory),
    I("boss4Defeated", 0, kStory),
    I("boss5Defeated", 0, kStory),
    I("boss6Defeated", 0, kStory),
    I("boss7Defeated", 0, kStory),
    I("boss8Defeated", 0, kStory),
    I("boss9Defeated", 0, kStory),
    I("boss10Defeated", 0, kStory),
    I("boss11Defeated", 0, kStory),
    I("boss12Defeated", 0, kStory),
    I("boss13Defeated", 0, kStory),
    I("boss14Defeated", 0, kStory),
    I("boss15Defeated", 0, kStory),
    I("boss16Defeated", 0, kStory),
    I("boss17Defeated", 0, kStory),
    I("boss18Defeated", 0, kStory),
    I("boss19Defeated", 0, kStory),
    I("boss20Defeated", 0, kStory),
    I("boss21Defeated", 0, kStory),
});

}  // namespace

std::span<const SaveKey> saveKeys() {
    return kKeys;
}

const SaveKey* findSaveKey(std::string_view name) {
    for (const auto& k : kKeys)
        if (k.name == name) return &k;
    return nullptr;
}

}  // namespace ch
