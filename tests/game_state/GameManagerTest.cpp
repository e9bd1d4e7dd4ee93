/*
 * Checks how the game state loads from a key-value store, what it recomputes each frame, when it
 * writes back, and how one instance outlives scene changes. Each manager test steps its world
 * before reading the manager's fields, because loading, clamping and the removal of duplicates
 * happen in frames, not when the component is added. Tests that seed the store do so before the
 * manager is built. The restart test swaps in a real save file, and the last test checks the key
 * table that the load test uses for seeding.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <set>

#include "game_state/GameManager.h"
#include "game_state/SaveKeys.h"
#include "platform/present/Presentation.h"
#include "platform/store/FileStore.h"
#include "support/TestWorld.h"

using namespace ch;
using namespace ch::test;

namespace {

// The world owns the manager, so the reference holds only while its object lives. A second manager
// added to the same world removes itself, and a reference to that one must not be kept.
GameManager& addManager(TestWorld& t, const std::string& objectName = "GameState") {
    GameManager* gm = nullptr;
    t.build([&](World& w) { gm = &w.createObject(objectName).addComponent<GameManager>(); });
    return *gm;
}

// Looks the manager up by its fixed name, not the one it was created with. An object created as
// "A" is found here after its first frame. Null when no object has that name.
GameManager* liveManager(TestWorld& t) {
    SceneObject* o = t->find(GameManager::kObjectName);
    return o ? o->getComponent<GameManager>() : nullptr;
}

}  // namespace

TEST(GameManager, FreshInstallDefaults) {
    TestWorld t;
    GameManager& gm = addManager(t);
    t.step();
    EXPECT_EQ(gm.VelkorCoins, 0);
    EXPECT_EQ(gm.Respect, 0.0f);
    EXPECT_EQ(gm.Current_Skin, 1);
    EXPECT_EQ(gm.Current_Playable, 1);
    EXPECT_EQ(gm.Tutorial_Enabled, 1);
    EXPECT_EQ(gm.musicVolume, 1.0f);
    EXPECT_EQ(gm.sensX, 1.0f);
    EXPECT_EQ(gm.sensY, 1.0f);
    EXPECT_EQ(gm.graphicsQuality, 0);
    EXPECT_EQ(gm.Super_Power_1_Owned + gm.Player_Skin_1_Owned + gm.Playable_1_Owned, 0);
    // Any boss from 0 to 10 is accepted, and the same number then indexes the table for the
    // expected name.
    EXPECT_GE(gm.Which_Boss, 0);
    EXPECT_LE(gm.Which_Boss, 10);
    EXPECT_EQ(gm.Current_Boss_Name, GameManager::kBossNames[static_cast<size_t>(gm.Which_Boss)]);
    EXPECT_TRUE(t.store().writeLog().empty());  // loading writes nothing
}

TEST(GameManager, LoadsEverySavedFieldFromTheStore) {
    TestWorld t;
    // Every key the manager reads holds a non-default value.
    int n = 7;
    // Integer keys get their default plus 1 to 5, so none stays at its default. With n starting at
    // 7 the offsets run 3, 4, 5, 1, 2 and repeat, so neighbouring integer keys with equal defaults
    // differ and a mix-up between them shows.
    for (const SaveKey& k : saveKeys()) {
        if (k.isFloat)
            t.store().setFloat(std::string(k.name), k.defaultValue + 0.25f);
        else
            t.store().setInt(std::string(k.name), static_cast<int>(k.defaultValue) + (n++ % 5) + 1);
    }
    // Replaces the seeded value with one inside 0 to 100, which the per-frame clamp leaves
    // unchanged.
    t.store().setFloat("Respect", 42.5f);
    GameManager& gm = addManager(t);
    t.step();
    KeyValueStore& s = t->store();
    EXPECT_EQ(gm.graphicsQuality, s.getInt("graphicsQuality"));
    EXPECT_EQ(gm.musicVolume, s.getFloat("musicVolume"));
    EXPECT_EQ(gm.sensX, s.getFloat("sensX"));
    EXPECT_EQ(gm.sensY, s.getFloat("sensY"));
    EXPECT_EQ(gm.Subscribed, s.getInt("Subscribed"));
    EXPECT_EQ(gm.Tutorial_Enabled, s.getInt("Tutorial_Enabled"));
    EXPECT_EQ(gm.gameStarted, s.getInt("gameStarted"));
    EXPECT_EQ(gm.VelkorCoins, s.getInt("VelkorCoins"));
    EXPECT_EQ(gm.Respect, 42.5f);
    EXPECT_EQ(gm.Current_Skin, s.getInt("Current_Skin"));
    EXPECT_EQ(gm.Current_Playable, s.getInt("Current_Playable"));
    EXPECT_EQ(gm.firstAdComplete, s.getInt("firstAdComplete"));
    EXPECT_EQ(gm.secondAdComplete, s.getInt("secondAdComplete"));
    // Number 12 is skipped: the manager sets that flag itself from other achievements, which a
    // later test covers.
    for (int i = 1; i <= 13; ++i)
        if (i != 12) {
            EXPECT_EQ(*gm.achievementFlag(i), s.getInt("has_Achievement_" + std::to_string(i))) << i;
        }
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(*gm.skinOwnedFlag(i), s.getInt("Player_Skin_" + std::to_string(i) + "_Owned"));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(*gm.powerOwnedFlag(i), s.getInt("Super_Power_" + std::to_string(i) + "_Owned"));
    for (int i = 2; i <= 5; ++i)
        EXPECT_EQ(*gm.powerDisabledFlag(i), s.getInt("Super_Power_" + std::to_string(i) + "_Disabled"));
    for (int i = 1; i <= 15; ++i)
        EXPECT_EQ(*gm.playableOwnedFlag(i), s.getInt("Playable_" + std::to_string(i) + "_Owned"));
    // A number without a field gives null: power 1 has no disabled flag, and the playable flags
    // end at 15 although the key table also has "Playable_16_Owned".
    EXPECT_EQ(gm.powerDisabledFlag(1), nullptr);
    EXPECT_EQ(gm.playableOwnedFlag(16), nullptr);
}

TEST(GameManager, OneInstanceSurvivesScenesAndDuplicatesLeave) {
    TestWorld t;
    t->registerScene("Next", [](World& w) { w.createObject("Later").addComponent<GameManager>(); });
    GameManager& first = addManager(t, "A");
    addManager(t, "B");
    t.step();
    ASSERT_EQ(liveManager(t), &first);
    t.step();
    EXPECT_EQ(t->findComponents<GameManager>().size(), 1u);

    first.VelkorCoins = 555;  // not saved: must survive the duplicate's visit
    t->loadScene("Next");
    t.step();  // the load runs at the end of this frame
    EXPECT_EQ(t->findComponents<GameManager>().size(), 2u);
    t.step();  // the duplicate's first frame: it removes itself
    EXPECT_EQ(t->findComponents<GameManager>().size(), 1u);
    ASSERT_EQ(liveManager(t), &first);
    EXPECT_EQ(first.VelkorCoins, 555);
    // The store still holds 0, so the 555 above can only come from the surviving instance, not
    // from a reload.
    EXPECT_EQ(t.store().getInt("VelkorCoins"), 0);
}

TEST(GameManager, FrameRules) {
    TestWorld t;
    GameManager& gm = addManager(t);
    t.step();
    struct RespectCase {
        float in, out;
    } respect[] = {{112.0f, 100.0f}, {-5.0f, 0.0f}, {55.5f, 55.5f}};
    // The clamp runs in the frame, so each case sets the field and steps once: 112 becomes 100, -5
    // becomes 0, and 55.5 stays.
    for (auto c : respect) {
        gm.Respect = c.in;
        t.step();
        EXPECT_EQ(gm.Respect, c.out);
    }
    // The threshold is inclusive: 0.06 displays as 0, while 0.0601 passes through unchanged.
    struct VolumeCase {
        float music, display;
    } volume[] = {{0.06f, 0.0f}, {0.0601f, 0.0601f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
    for (auto c : volume) {
        gm.musicVolume = c.music;
        t.step();
        EXPECT_EQ(gm.displayVolume, c.display);
    }
    for (int b = 0; b <= 10; ++b) {
        gm.Which_Boss = b;
        t.step();
        EXPECT_EQ(gm.Current_Boss_Name, GameManager::kBossNames[static_cast<size_t>(b)]);
    }
    gm.Which_Boss = 11;
    t.step();
    EXPECT_EQ(gm.Current_Boss_Name, "Jug Head");
    // A one-shot request: a single frame sets the completed field, saves it and clears the
    // request.
    gm.finishTutorial = true;
    t.step();
    EXPECT_EQ(gm.menuTutorialComplete, 1);
    EXPECT_EQ(t.store().getInt("menuTutorialComplete"), 1);
    EXPECT_FALSE(gm.finishTutorial);
}

// Every case has its own world, so the change count starts from zero. The level must still be
// unapplied after 0.25 s and be in place by 0.45 s; 3 and -1 are never applied.
TEST(GameManager, QualityLevelIsAppliedAfterTheDelayAndOnlyInRange) {
    struct Case {
        int level;
        bool applied;
    } cases[] = {{2, true}, {1, true}, {3, false}, {-1, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.level);
        TestWorld t;
        t.store().setInt("graphicsQuality", c.level);
        addManager(t);
        t.run(0.25f);
        EXPECT_EQ(t->presentation().quality.changeCount(), 0);
        t.run(0.2f);
        EXPECT_EQ(t->presentation().quality.changeCount() > 0, c.applied);
        if (c.applied) {
            EXPECT_EQ(t->presentation().quality.level(), c.level);
        }
    }
}

TEST(GameManager, AllBossesAchievementIsStoredOncePerInstance) {
    TestWorld t;
    GameManager& gm = addManager(t);
    t.step();
    // Sets the flags 3 to 13 except 12, the result, and 7, held back to show that one missing flag
    // is enough to block it.
    for (int n = 3; n <= 13; ++n)
        if (n != 12 && n != 7) *gm.achievementFlag(n) = 1;
    t.step();
    EXPECT_EQ(gm.has_Achievement_12, 0);
    gm.has_Achievement_7 = 1;
    // Several frames pass with the condition met, so a write repeated every frame would show up in
    // the count below.
    t.step(5);
    EXPECT_EQ(gm.has_Achievement_12, 1);
    int writes = 0;
    for (const auto& w : t.store().writeLog())
        writes += w.key == "has_Achievement_12";
    EXPECT_EQ(writes, 1);
    gm.has_Achievement_7 = 0;  // not revoked once earned
    t.step();
    EXPECT_EQ(gm.has_Achievement_12, 1);
}

TEST(GameManager, ARestartOverTheSameSaveFileSeesWhatTheFirstWrote) {
    // The process id in the folder name keeps test processes running at the same time off each
    // other's save.
    auto dir = std::filesystem::temp_directory_path() / ("cityhero-gm-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string path = (dir / "save.dat").string();
    // One launch of the game over the save file: the manager loads it in its first frame.
    const auto launch = [&](World& w) {
        // The store has to be replaced before the manager's first frame, or it would load from the
        // world's previous store.
        w.setStore(std::make_unique<FileStore>(path, &w.log()));
        GameManager* gm = nullptr;
        {
            World::BuildScope scope(w);
            gm = &w.createObject("GS").addComponent<GameManager>();
        }
        w.frame(1.0f / 60.0f);
        return gm;
    };
    {
        World w;
        GameManager* gm = launch(w);
        gm->VelkorCoins += 4000;
        // Changing the field alone saves nothing; this write is what the second launch reads. The
        // first world then ends with its block, before the file is opened again.
        w.store().setInt("VelkorCoins", gm->VelkorCoins);
        w.store().setFloat("Respect", 37.5f);
    }
    World w;
    GameManager* gm = launch(w);
    EXPECT_EQ(gm->VelkorCoins, 4000);
    EXPECT_EQ(gm->Respect, 37.5f);
    std::filesystem::remove_all(dir);
}

TEST(SaveKeys, EveryKeyIsDefinedOnceWithItsType) {
    std::set<std::string_view> names;
    for (const SaveKey& k : saveKeys()) {
        // The insert reports false for a name already in the set, so a key defined twice is named
        // in the failure.
        EXPECT_TRUE(names.insert(k.name).second) << k.name;
        EXPECT_FALSE(k.writtenBy.empty()) << k.name;
    }
    EXPECT_EQ(names.size(), 93u);  // with "Playable_16_Owned"
    struct Case {
        const char* name;
        bool isFloat;
        // Defaults are floats for integer keys too, which is why the load test casts them before
        // storing.
        float def;
    } cases[] = {{"musicVolume", true, 1}, {"Tutorial_Enabled", false, 1},
                 {"Hours", true, 8},       {"boss1", false, 18},
                 {"boss3", false, 6},      {"boss21Defeated", false, 0}};
    for (auto c : cases) {
        const SaveKey* k = findSaveKey(c.name);
        ASSERT_NE(k, nullptr) << c.name;
        EXPECT_EQ(k->isFloat, c.isFloat) << c.name;
        EXPECT_EQ(k->defaultValue, c.def) << c.name;
    }
}
