#pragma once

#include <array>
#include <string>

#include "contract/ObjectNames.h"
#include "platform/core/Component.h"

namespace ch {

/// The one persistent game state: coins, Respect, worn suit and character, ownership, switched-off and
/// achievement flags, settings, the current boss and the interstitial pacing. It loads the whole save
/// once at start, names its object "GameManager_Save" and keeps it across scene loads; a second
/// instance removes itself. Other components find it by that name and read and write its fields in
/// place, storing the key of every saved field they change themselves.
class GameManager : public Component {
    CH_COMPONENT(GameManager)
  public:
    static constexpr const char* kObjectName = ObjectNames::GameManager;
    /// `Which_Boss` to `Current_Boss_Name`.
    static constexpr std::array<const char*, 11> kBossNames = {
        "Glimmoth",  "Doctor Armstrong", "Slime Lord", "Termite",   "Zappy",   "Sloth",
        "Alligator", "Goblin King",      "Grunt",      "Reptilian", "Jug Head"};

    bool managerStarted = false;
    int VelkorCoins = 0;
    float Respect = 0.0f;  // 0..100
    int Current_Skin = 1;
    int Current_Playable = 1;
    int Which_Boss = 0;  // drawn at start, not saved
    std::string Current_Boss_Name;
    int Subscribed = 0;

    int has_Achievement_1 = 0, has_Achievement_2 = 0, has_Achievement_3 = 0, has_Achievement_4 = 0,
        has_Achievement_5 = 0, has_Achievement_6 = 0, has_Achievement_7 = 0, has_Achievement_8 = 0,
        has_Achievement_9 = 0, has_Achievement_10 = 0, has_Achievement_11 = 0, has_Achievement_12 = 0,
        has_Achievement_13 = 0;
    bool Set_Achievement_12 = false;

    int Player_Skin_1_Owned = 0, Player_Skin_2_Owned = 0, Player_Skin_3_Owned = 0, Player_Skin_4_Owned = 0,
        Player_Skin_5_Owned = 0, Player_Skin_6_Owned = 0, Player_Skin_7_Owned = 0, Player_Skin_8_Owned = 0,
        Player_Skin_9_Owned = 0;
    int Super_Power_1_Owned = 0, Super_Power_2_Owned = 0, Super_Power_3_Owned = 0, Super_Power_4_Owned = 0,
        Super_Power_5_Owned = 0;
    int Super_Power_2_Disabled = 0, Super_Power_3_Disabled = 0, Super_Power_4_Disabled = 0,
        Super_Power_5_Disabled = 0;
    int Playable_1_Owned = 0, Playable_2_Owned = 0, Playable_3_Owned = 0, Playable_4_Owned = 0,
        Playable_5_Owned = 0, Playable_6_Owned = 0, Playable_7_Owned = 0, Playable_8_Owned = 0,
        Playable_9_Owned = 0, Playable_10_Owned = 0, Playable_11_Owned = 0, Playable_12_Owned = 0,
        Playable_13_Owned = 0, Playable_14_Owned = 0, Playable_15_Owned = 0;
    /// Outside the numbered family: the last character came without a flag and got one.
    int Playable_16_Owned = 0;

    int gameStarted = 0;
    int graphicsQuality = 0;  // 0 high, 1 medium, 2 low
    bool setGraphics = false;
    float setGraphicsTime = 0.3f;  // s before the saved level is first applied
    float musicVolume = 1.0f;
    float displayVolume = 0.5f;  // effective music volume
    float sensX = 1.0f;
    float sensY = 1.0f;
    int Tutorial_Enabled = 1;
    int menuTutorialComplete = 0;
    bool finishTutorial = false;

    // Interstitial pacing.
    int adCount = 0;
    int adSet = 0;
    float adTime = 30.0f;  // s
    int firstAdComplete = 0;
    bool firstAdCompleted = false;
    int secondAdComplete = 0;

    void onStart() override;
    void onFrame() override;

    /// The flag fields by number, for code that walks them (nullptr outside the range).
    int* achievementFlag(int n);
    int* skinOwnedFlag(int n);
    int* powerOwnedFlag(int n);
    int* powerDisabledFlag(int n);  // 2..5
    int* playableOwnedFlag(int n);  // 1..15

  private:
    void load();
    bool takeIdentity();
    void applyGraphics();
    void missionPacedInterstitials();
    void timedInterstitial();
    void registerRewardListener();
    void awardAllBossesAchievement();

    bool leaving_ = false;  // a duplicate that is removing itself does nothing more
};

}  // namespace ch
