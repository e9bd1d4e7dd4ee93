#include <gtest/gtest.h>

#include <set>
#include <string>

#include "contract/MissionNames.h"
#include "contract/ObjectNames.h"
#include "contract/SceneFlowNames.h"
#include "contract/TemplateNames.h"
#include "game_state/MusicVolumeApply.h"
#include "game_state/SaveKeys.h"
#include "hero/DynamicCamera.h"
#include "platform/anim/Animator.h"
#include "platform/present/AudioSource.h"
#include "world/MissionScene.h"
#include "world/MissionStreet.h"
#include "world/PlayerDetection.h"
#include "world/PropSpawner.h"
#include "world/ScaredPedSpawner.h"
#include "world/ScaredPedestrianAI.h"
#include "world/SideMissionEnemySpawner.h"

using namespace ch;
using test::MissionStreet;

namespace {

bool fightCam(MissionStreet& s) {
    return s.w().find(ObjectNames::HeroCamera)->getComponent<DynamicCamera>()->fightCam;
}

std::string countdown(int seconds) {
    return "You have " + std::to_string(seconds) + " seconds to get back to your mission.";
}

/// A mission template of the record alone, for what needs no spawn points.
SceneObject& bareMission(World& w, const char* name, bool boss, SideMissionStates type, int whichBoss = 1) {
    SceneObject& t = w.createTemplate(name);
    t.addComponentWith<MissionCompletion>([&](MissionCompletion& m) {
        m.bossMission = boss;
        m.sideMissionType = type;
        m.whichBoss = whichBoss;
    });
    return t;
}

}  // namespace

// A spot draws 0..3 once at the start and is live on a 0, one time in four.
TEST(SideMissionSpots, LiveOnADrawOfZero) {
    int live = 0;
    std::set<int> draws;
    constexpr int kScenes = 200;
    for (uint64_t seed = 1; seed <= kScenes; ++seed) {
        MissionStreet s({{0, 0, 0}}, seed);
        s.t.step(2);
        SideMissionSystem& spot = *s.spots[0];
        draws.insert(spot.activateDecision);
        EXPECT_EQ(spot.activated, spot.activateDecision == 0) << seed;
        EXPECT_EQ(spot.missionAlert->activeSelf(), spot.activated) << seed;
        EXPECT_EQ(spot.minimapIcon->activeSelf(), spot.activated) << seed;
        live += spot.activated;
    }
    EXPECT_EQ(draws, (std::set<int>{0, 1, 2, 3}));
    EXPECT_NEAR(static_cast<float>(live) / kScenes, 0.25f, 0.08f);
}

// When no spot drew 0 at the start, the first two that drew 1 are made live; with fewer than two
// ones none is. A live spot ends the rule after the frame in which it is seen, so ones behind it in
// that same pass are still forced.
TEST(SideMissionSpots, StartForcesTheFirstTwoOnes) {
    struct Case {
        std::vector<int> drawn;
        std::vector<bool> live;
    };
    for (const Case& c :
         {Case{{0, 2, 1, 3}, {true, false, false, false}}, Case{{0, 1, 1, 2}, {true, true, true, false}},
          Case{{2, 1, 3, 1}, {false, true, false, true}}, Case{{3, 1, 1, 1}, {false, true, true, false}},
          Case{{1, 2, 3, 3}, {false, false, false, false}}}) {
        MissionStreet s({{0, 0, 0}, {80, 0, 0}, {160, 0, 0}, {240, 0, 0}});
        // The start again, from these draws.
        auto* manager = s.w().find(MissionObjects::ManageSideMissions)->getComponent<ManageSideMissions>();
        manager->twoSideMissionsChosen = false;
        manager->sideMissionsApplied = 0;
        manager->startSideMission1 = manager->startSideMission2 = nullptr;
        for (size_t i = 0; i < 4; ++i)
            s.spots[i]->activateDecision = c.drawn[i];
        s.t.step(4);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(s.spots[i]->activated, c.live[i])
                << c.drawn[0] << c.drawn[1] << c.drawn[2] << c.drawn[3];
    }
}

// One mission at a time; after its end every other spot draws again, and the spot just used stays dark
// until another spot's mission is placed, when it draws again too.
TEST(SideMissionSpots, OneAtATimeAndTheUsedSpotStaysDarkUntilAnotherIsPlaced) {
    MissionStreet s({{0, 0, 0}, {80, 0, 0}});
    SideMissionSystem& a = *s.spots[0];
    SideMissionSystem& b = *s.spots[1];
    a.activateDecision = b.activateDecision = 0;
    s.t.step(1);
    MissionCompletion* rec = s.enter(a);
    ASSERT_NE(rec, nullptr);
    EXPECT_TRUE(s.inMission());
    EXPECT_TRUE(b.decideActivation);  // drew again at the first placement
    b.activateDecision = 0;
    s.t.step(1);
    EXPECT_TRUE(b.activated);
    EXPECT_FALSE(b.available);
    EXPECT_FALSE(b.missionAlert->activeSelf());
    EXPECT_FALSE(a.minimapIcon->activeSelf());
    s.enter(b);
    EXPECT_EQ(b.record(), nullptr);  // a mission is running

    s.putHero({0.0f, 0.05f, 10.0f});
    a.finishMission = true;
    s.t.step(6);
    EXPECT_FALSE(a.activated);
    EXPECT_EQ(a.sideMissionClone, nullptr);
    EXPECT_FALSE(s.inMission());
    EXPECT_TRUE(b.available);
    EXPECT_TRUE(b.decideActivation);  // drew again
    // However often the others draw, the used spot stays dark.
    for (int round = 0; round < 20; ++round) {
        b.decideActivation = false;
        a.activateDecision = 0;
        s.t.step(1);
        EXPECT_FALSE(a.activated);
    }
    EXPECT_FALSE(a.decideActivation);
    b.activateDecision = 0;
    s.t.step(1);
    ASSERT_NE(s.enter(b), nullptr);
    s.t.step(1);
    EXPECT_TRUE(a.decideActivation);  // drew at the placement elsewhere
}

// Out of bounds (more than 30 units away) the countdown shows from 15; coming back resets it; the
// mission fails when it reaches 1, about 14 s on, with "Mission Failed", the music stopped and the
// fight view cleared. Away, the criminals, the civilian and the props go; back, they come again, of
// the same kinds, but for a criminal that died.
TEST(SideMissionBounds, CountdownResetAndFailureWithRespawnsOnReturn) {
    MissionStreet s;
    SideMissionSystem& spot = *s.spots[0];
    s.makeLive(spot);
    MissionCompletion* rec = s.enter(spot);
    ASSERT_NE(rec, nullptr);
    s.t.step(2);
    EXPECT_EQ(s.text(MissionObjects::MissionMessageText), MissionTexts::DefaultTitle);
    EXPECT_EQ(s.clip(FlowObjects::MissionMessage), MissionClips::MissionMessage);
    EXPECT_TRUE(fightCam(s));
    SceneObject* music = s.w().find(MissionObjects::MissionMusic);
    EXPECT_TRUE(music->getComponent<AudioSource>()->isPlaying());
    EXPECT_FLOAT_EQ(music->getComponent<AudioSource>()->volume(), 0.4f);
    EXPECT_FLOAT_EQ(music->getComponent<MusicVolumeApply>()->volumeSet, 0.4f);

    std::vector<EnemyAI*> criminals = s.criminals();
    ASSERT_EQ(criminals.size(), 5u);
    criminals[0]->health = 0.0f;
    s.t.step(2);
    EXPECT_EQ(rec->completion, 1);
    const auto* civilianAt = rec->object().getComponentInChildren<ScaredPedSpawner>();
    const int civilianKind = civilianAt->whichCivilian;
    auto props = rec->object().getComponentsInChildren<PropSpawner>();
    ASSERT_EQ(props.size(), 2u);
    ASSERT_TRUE(civilianAt->civilianClone && props[0]->propClone && props[1]->propClone);

    s.putHero({0.0f, 0.05f, 30.5f});  // 30.45 from the spot: out
    EXPECT_TRUE(rec->playerLeft);
    EXPECT_TRUE(spot.boundaryCanvas->activeSelf());
    EXPECT_TRUE(spot.missionReturn->activeSelf());
    EXPECT_EQ(spot.boundaryMessage->text, countdown(15));
    EXPECT_TRUE(s.criminals().empty());
    EXPECT_FALSE(civilianAt->civilianClone || props[0]->propClone || props[1]->propClone);
    s.t.run(5.0f);
    EXPECT_EQ(spot.boundaryMessage->text, countdown(10));

    s.putHero({0.0f, 0.05f, 29.5f});  // back in
    EXPECT_FALSE(rec->playerLeft);
    EXPECT_FLOAT_EQ(spot.boundaryTime, 15.0f);
    EXPECT_FALSE(spot.boundaryCanvas->activeSelf());
    EXPECT_EQ(s.criminals().size(), 4u);  // not the dead one
    EXPECT_EQ(civilianAt->whichCivilian, civilianKind);
    EXPECT_TRUE(civilianAt->civilianClone && props[0]->propClone && props[1]->propClone);

    s.putHero({0.0f, 0.05f, 40.0f});
    float away = 0.05f;
    std::string last;
    while (!rec->missionComplete && away < 20.0f) {
        last = spot.boundaryMessage->text;
        s.t.step(1);
        away += 1.0f / 60.0f;
    }
    EXPECT_TRUE(rec->missionComplete);
    EXPECT_NEAR(away, 14.0f, 0.1f);
    EXPECT_EQ(last, countdown(1));
    s.t.step(4);
    EXPECT_EQ(s.text(MissionObjects::MissionMessageText), MissionTexts::Failed);
    EXPECT_FALSE(music->getComponent<AudioSource>()->isPlaying());
    EXPECT_FALSE(fightCam(s));
    EXPECT_FALSE(s.inMission());
    EXPECT_FALSE(spot.activated);
    EXPECT_EQ(spot.sideMissionClone, nullptr);
}

// Boss and hospital missions never start the countdown.
TEST(SideMissionBounds, BossAndHospitalMissionsHaveNone) {
    for (bool boss : {true, false}) {
        MissionStreet s({{0, 0, 0}}, 1, {});
        SceneObject& t = bareMission(
            s.w(), "Bare", boss, boss ? SideMissionStates::ThugMission : SideMissionStates::HospitalMission);
        SideMissionSystem& spot = *s.spots[0];
        spot.sideMissionPrefabs = {&t};
        s.makeLive(spot);
        MissionCompletion* rec = s.enter(spot);
        ASSERT_NE(rec, nullptr);
        s.putHero({0.0f, 0.05f, 60.0f});
        s.t.run(16.0f);
        EXPECT_FALSE(rec->playerLeft) << boss;
        EXPECT_FALSE(rec->missionComplete) << boss;
        EXPECT_FALSE(spot.boundaryCanvas->activeSelf()) << boss;
        EXPECT_TRUE(s.inMission()) << boss;
    }
}

// The fifth death wins: coins and their key once, 30 health once, one more mission towards the
// interstitial, Respect +9..14 stored (0 when it goes above 99, clamped to 100 in memory); the timed
// interstitial is held at 90 s while the mission runs.
TEST(SideMissionRewards, TheFifthDeathPaysOnce) {
    for (float respect : {20.0f, 95.0f}) {
        MissionStreet s;
        SideMissionSystem& spot = *s.spots[0];
        s.gm().Respect = respect;
        s.makeLive(spot);
        MissionCompletion* rec = s.enter(spot);
        ASSERT_NE(rec, nullptr);
        s.gm().adTime = 3.0f;
        s.t.step(2);
        EXPECT_FLOAT_EQ(s.gm().adTime, 90.0f);
        std::vector<EnemyAI*> criminals = s.criminals();
        ASSERT_EQ(criminals.size(), 5u);
        for (EnemyAI* e : criminals)
            e->coinsGiven = 0;  // only the mission's coins
        for (size_t i = 0; i < 4; ++i)
            criminals[i]->health = 0.0f;
        s.t.step(3);
        EXPECT_EQ(rec->completion, 4);
        EXPECT_FALSE(rec->missionComplete);
        s.status().health = 50.0f;
        const int ads = s.gm().adCount;
        auto* civilian = rec->object().getComponentInChildren<ScaredPedSpawner>()->civilianClone.get();
        ASSERT_NE(civilian, nullptr);
        criminals[4]->health = 0.0f;
        s.t.step(10);
        EXPECT_EQ(spot.sideMissionClone, nullptr) << "removed after its end";
        EXPECT_EQ(s.gm().VelkorCoins, 25);
        EXPECT_EQ(s.t.store().getInt("VelkorCoins", -1), 25);
        EXPECT_FLOAT_EQ(s.status().health, 80.0f);
        EXPECT_EQ(s.gm().adCount, ads + 1);
        EXPECT_FALSE(s.inMission());
        EXPECT_FALSE(fightCam(s));
        EXPECT_EQ(s.text(MissionObjects::MissionCompleteMessageText), MissionTexts::DefaultComplete);
        EXPECT_EQ(s.clip(FlowObjects::MissionCompleteMessage), MissionClips::MissionCompleteMessage);
        EXPECT_EQ(s.text(MissionObjects::CoinsAdd), "+ 25");
        EXPECT_EQ(s.clip(FlowObjects::RespectBarCanvas), MissionClips::DisplayRespect);
        const float stored = s.t.store().getFloat("Respect", -1.0f);
        if (respect < 80.0f) {
            EXPECT_GE(s.gm().Respect, respect + 9.0f);
            EXPECT_LE(s.gm().Respect, respect + 14.0f);
            EXPECT_FLOAT_EQ(stored, s.gm().Respect);
        } else {
            EXPECT_FLOAT_EQ(s.gm().Respect, 100.0f);
            EXPECT_FLOAT_EQ(stored, 0.0f);
        }
        // The civilian cheers, and goes after 5 s.
        auto* cheering = civilian->getComponent<ScaredPedestrianAI>();
        EXPECT_TRUE(cheering->missionComplete);
        EXPECT_TRUE(cheering->pedestrianAnimator->getBool(MissionClips::Cheer));
        Ref<SceneObject> gone = civilian;
        s.t.run(5.5f);
        EXPECT_EQ(gone, nullptr);
        // Nothing is paid twice.
        EXPECT_EQ(s.gm().VelkorCoins, 25);
        EXPECT_EQ(s.gm().adCount, ads + 1);
    }
}

// A won boss mission resets Respect (and its key) to 0, grants achievement 2 and the one of its boss,
// each stored, and draws the next boss.
TEST(SideMissionRewards, BossRewardTable) {
    for (int which = 0; which <= 12; ++which) {
        MissionStreet s(std::vector<Vector3>{});
        s.gm().Respect = 100.0f;
        SceneObject& boss =
            s.w().spawn(bareMission(s.w(), "Boss", true, SideMissionStates::ThugMission, which));
        auto* rec = boss.getComponent<MissionCompletion>();
        rec->completion = rec->maxCompletion;
        s.t.step(2);
        const int granted = which >= 1 && which <= 8 ? which + 2 : which == 10 ? 11 : which == 11 ? 13 : 0;
        for (int n = 2; n <= 13; ++n) {
            const int want = n == 2 || n == granted ? 1 : 0;
            EXPECT_EQ(*s.gm().achievementFlag(n), want) << "whichBoss " << which << " achievement " << n;
            EXPECT_EQ(s.t.store().getInt(SaveFamilies::Achievements.key(n), 0), want)
                << which << " key " << n;
        }
        EXPECT_FLOAT_EQ(s.gm().Respect, 0.0f);
        EXPECT_FLOAT_EQ(s.t.store().getFloat("Respect", -1.0f), 0.0f);
        EXPECT_GE(s.gm().Which_Boss, 0);
        EXPECT_LE(s.gm().Which_Boss, 10);
        EXPECT_EQ(s.gm().VelkorCoins, 5);
    }
}

// An empty template list, an empty spawn list and a boss index outside the boss templates spawn
// nothing, and the spot stays live.
TEST(SideMissionSpots, NothingToSpawnSpawnsNothing) {
    struct Case {
        const char* what;
        bool emptyMissions, emptyEnemies, bossOutside;
    };
    for (const Case c : {Case{"no missions", true, false, false}, Case{"no enemies", false, true, false},
                         Case{"boss index outside", false, false, true}}) {
        MissionStreet s;
        SideMissionSystem& spot = *s.spots[0];
        SceneObject& fight = s.w().createTemplate("Fight");
        fight.addComponent<MissionCompletion>();
        s.w().createObject("EnemySpawn", &fight.transform()).addComponent<SideMissionEnemySpawner>();
        spot.sideMissionPrefabs.clear();
        if (!c.emptyMissions) spot.sideMissionPrefabs = {&fight};
        if (!c.emptyEnemies)
            fight.getComponentInChildren<SideMissionEnemySpawner>(true)->enemyPrefabs = {
                templateFor(s.w(), TemplateNames::Criminal)};
        if (c.bossOutside) {
            spot.bossMode = true;
            spot.bossMissionPrefabs = {&fight};
            s.gm().Which_Boss = 5;
        }
        s.makeLive(spot);
        MissionCompletion* rec = s.enter(spot);
        s.t.step(5);
        EXPECT_TRUE(s.criminals().empty()) << c.what;
        EXPECT_EQ(rec != nullptr, c.emptyEnemies) << c.what;
        EXPECT_TRUE(spot.activated) << c.what;
    }
}
