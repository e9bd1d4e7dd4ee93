/*
 * Loads the save into plain fields, then keeps those fields in order from frame to frame. The
 * numbered flags are reached through tables that pair a save-key family with member pointers, and
 * both loading and the public lookups go through them. onStart only fills the fields; the first
 * onFrame settles which instance stays, and a duplicate stops there before the frame work can
 * write to the store.
 */
#include "game_state/GameManager.h"

#include <algorithm>
#include <span>

#include "game_state/SaveKeys.h"
#include "platform/core/World.h"
#include "platform/present/Presentation.h"
#include "platform/store/KeyValueStore.h"

namespace ch {

namespace {

using IntField = int GameManager::*;

// Position decides the number: index 0 belongs to the family's first key. Swapping two entries
// would still compile, but each flag would load from the other's key.
constexpr IntField kAchievements[] = {
    &GameManager::has_Achievement_1,  &GameManager::has_Achievement_2,  &GameManager::has_Achievement_3,
    &GameManager::has_Achievement_4,  &GameManager::has_Achievement_5,  &GameManager::has_Achievement_6,
    &GameManager::has_Achievement_7,  &GameManager::has_Achievement_8,  &GameManager::has_Achievement_9,
    &GameManager::has_Achievement_10, &GameManager::has_Achievement_11, &GameManager::has_Achievement_12,
    &GameManager::has_Achievement_13};
constexpr IntField kSkins[] = {
    &GameManager::Player_Skin_1_Owned, &GameManager::Player_Skin_2_Owned, &GameManager::Player_Skin_3_Owned,
    &GameManager::Player_Skin_4_Owned, &GameManager::Player_Skin_5_Owned, &GameManager::Player_Skin_6_Owned,
    &GameManager::Player_Skin_7_Owned, &GameManager::Player_Skin_8_Owned, &GameManager::Player_Skin_9_Owned};
constexpr IntField kPowers[] = {&GameManager::Super_Power_1_Owned, &GameManager::Super_Power_2_Owned,
                                &GameManager::Super_Power_3_Owned, &GameManager::Super_Power_4_Owned,
                                &GameManager::Super_Power_5_Owned};
// Begins at power 2, so index 0 is number 2 and index 3 is number 5.
constexpr IntField kPowersDisabled[] = {
    &GameManager::Super_Power_2_Disabled, &GameManager::Super_Power_3_Disabled,
    &GameManager::Super_Power_4_Disabled, &GameManager::Super_Power_5_Disabled};
constexpr IntField kPlayables[] = {
    &GameManager::Playable_1_Owned,  &GameManager::Playable_2_Owned,  &GameManager::Playable_3_Owned,
    &GameManager::Playable_4_Owned,  &GameManager::Playable_5_Owned,  &GameManager::Playable_6_Owned,
    &GameManager::Playable_7_Owned,  &GameManager::Playable_8_Owned,  &GameManager::Playable_9_Owned,
    &GameManager::Playable_10_Owned, &GameManager::Playable_11_Owned, &GameManager::Playable_12_Owned,
    &GameManager::Playable_13_Owned, &GameManager::Playable_14_Owned, &GameManager::Playable_15_Owned};

/// The fields of a numbered save-key family, in the family's order.
struct FlagTable {
    // Neither this reference nor the span owns anything, so the family and the field array must
    // outlive the table.
    const SaveKeyFamily& keys;
    std::span<const IntField> fields;
};

// Taking the array by reference keeps its length N, so the span covers exactly the listed fields.
template <size_t N>
constexpr FlagTable flags(const SaveKeyFamily& keys, const IntField (&fields)[N]) {
    return {keys, fields};
}

// These compare sizes only: a key added to a family without a matching field stops the build,
// while a wrong order passes.
static_assert(std::size(kAchievements) == SaveFamilies::Achievements.count());
static_assert(std::size(kSkins) == SaveFamilies::SkinsOwned.count());
static_assert(std::size(kPowers) == SaveFamilies::PowersOwned.count());
static_assert(std::size(kPowersDisabled) == SaveFamilies::PowersDisabled.count());
static_assert(std::size(kPlayables) == SaveFamilies::PlayablesOwned.count());

const FlagTable kAchievementFlags = flags(SaveFamilies::Achievements, kAchievements);
const FlagTable kSkinFlags = flags(SaveFamilies::SkinsOwned, kSkins);
const FlagTable kPowerFlags = flags(SaveFamilies::PowersOwned, kPowers);
const FlagTable kPowerDisabledFlags = flags(SaveFamilies::PowersDisabled, kPowersDisabled);
const FlagTable kPlayableFlags = flags(SaveFamilies::PlayablesOwned, kPlayables);

// Subtracts the family's first number to get the index: for the disabled powers, number 5 gives 5
// - 2 = 3, the last entry. The range check must come first, because the span does not check its
// index.
int* pick(GameManager& gm, const FlagTable& table, int n) {
    if (!table.keys.has(n)) return nullptr;
    return &(gm.*table.fields[static_cast<size_t>(n - table.keys.first)]);
}

// Dereferences pick without a null test, which holds because the loop stays within first..last. A
// key that was not stored reads as 0, meaning not owned or not earned.
void loadAll(GameManager& gm, KeyValueStore& store, const FlagTable& table) {
    for (int n = table.keys.first; n <= table.keys.last; ++n)
        *pick(gm, table, n) = store.getInt(table.keys.key(n), 0);
}

}  // namespace

int* GameManager::achievementFlag(int n) {
    return pick(*this, kAchievementFlags, n);
}
int* GameManager::skinOwnedFlag(int n) {
    return pick(*this, kSkinFlags, n);
}
int* GameManager::powerOwnedFlag(int n) {
    return pick(*this, kPowerFlags, n);
}
int* GameManager::powerDisabledFlag(int n) {
    return pick(*this, kPowerDisabledFlags, n);
}
int* GameManager::playableOwnedFlag(int n) {
    return pick(*this, kPlayableFlags, n);
}

void GameManager::onStart() {
    load();
}

// The second argument is the value for a key not yet stored, so a new player starts with full
// volume, the tutorial on, and suit and character 1.
void GameManager::load() {
    KeyValueStore& s = world().store();
    graphicsQuality = s.getInt("graphicsQuality", 0);
    musicVolume = s.getFloat("musicVolume", 1.0f);
    sensX = s.getFloat("sensX", 1.0f);
    sensY = s.getFloat("sensY", 1.0f);
    Subscribed = s.getInt("Subscribed", 0);
    Tutorial_Enabled = s.getInt("Tutorial_Enabled", 1);

    gameStarted = s.getInt("gameStarted", 0);
    VelkorCoins = s.getInt("VelkorCoins", 0);
    Respect = s.getFloat("Respect", 0.0f);
    Current_Skin = s.getInt("Current_Skin", 1);
    Current_Playable = s.getInt("Current_Playable", 1);
    Playable_16_Owned = s.getInt("Playable_16_Owned", 0);

    for (const FlagTable* table :
         {&kAchievementFlags, &kSkinFlags, &kPowerFlags, &kPlayableFlags, &kPowerDisabledFlags})
        loadAll(*this, s, *table);

    firstAdComplete = s.getInt("firstAdComplete", 0);
    secondAdComplete = s.getInt("secondAdComplete", 0);

    Which_Boss = world().random().range(0, 10);
}

void GameManager::onFrame() {
    if (leaving_) return;
    // Must precede everything that stores or applies a value, since a duplicate has loaded its own
    // copy of the save by now.
    if (!takeIdentity()) return;
    applyGraphics();
    // A one-shot request: clearing the flag keeps the store from being written every frame.
    if (finishTutorial) {
        menuTutorialComplete = 1;
        world().store().setInt("menuTutorialComplete", 1);
        finishTutorial = false;
    }
    // Settings of 0.06 or less count as silence: 0.05 plays at 0, 0.07 at 0.07.
    displayVolume = musicVolume > 0.06f ? musicVolume : 0.0f;
    missionPacedInterstitials();
    timedInterstitial();
    registerRewardListener();
    // Other components change Respect in place, so a sum such as 104 is cut to 100 here. Only the
    // field is corrected; the stored value is not touched.
    Respect = std::clamp(Respect, 0.0f, 100.0f);
    // An index outside the table leaves the previous name standing.
    if (Which_Boss >= 0 && Which_Boss < static_cast<int>(kBossNames.size()))
        Current_Boss_Name = kBossNames[static_cast<size_t>(Which_Boss)];
    awardAllBossesAchievement();
}

// Looks for an object that already bears the shared name. If there is none, this one takes the
// name and survives scene loads; managerStarted then skips the search on later frames.
bool GameManager::takeIdentity() {
    if (managerStarted) return true;
    SceneObject* owner = world().find(kObjectName);
    if (owner && owner != &object()) {
        // Another instance owns the game state. Doing anything more in this frame could store values
        // (a reward, say) that the survivor would overwrite with its own.
        leaving_ = true;
        world().remove(object());
        return false;
    }
    object().setName(kObjectName);
    object().setSurvivesSceneLoad(true);
    managerStarted = true;
    return true;
}

// While the countdown runs, only a flag raised elsewhere applies the level. Once it has run out
// the flag is raised at the end of every frame, so a changed graphicsQuality takes effect on the
// next one. Levels outside 0..2 are dropped.
void GameManager::applyGraphics() {
    if (setGraphics) {
        if (graphicsQuality >= 0 && graphicsQuality <= 2)
            world().presentation().quality.setQualityLevel(graphicsQuality, true);
        setGraphics = false;
    }
    if (setGraphicsTime > 0.0f)
        setGraphicsTime -= world().deltaTime();
    else
        setGraphics = true;
}

void GameManager::missionPacedInterstitials() {
    // Filled in by the ad pacing.
}

void GameManager::timedInterstitial() {
    // Filled in by the ad pacing.
}

void GameManager::registerRewardListener() {
    // Filled in by the ad pacing.
}

// Needs achievements 3 to 13 except 12 itself, ten in all; 1 and 2 do not count. The dereference
// relies on every number in the loop lying inside the family.
void GameManager::awardAllBossesAchievement() {
    for (int n = 3; n <= 13; ++n)
        if (n != 12 && *achievementFlag(n) != 1) return;
    has_Achievement_12 = 1;
    // Without this guard the key would be stored again every frame once the ten are earned.
    if (!Set_Achievement_12) {
        world().store().setInt(SaveFamilies::Achievements.key(12), 1);
        Set_Achievement_12 = true;
    }
}

}  // namespace ch
