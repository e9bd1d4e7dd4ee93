/*
 * Drives a placed mission from its title banner to its payout. Each frame shows the title once,
 * looks for the hero until found, checks the progress and then tries to switch the fight view on.
 * `rewardPlayer` guards the payout, so the completion check can run again on later frames without
 * paying twice.
 */
#include "world/MissionCompletion.h"

#include "contract/ObjectNames.h"
#include "contract/SceneFlowNames.h"
#include "game_state/GameManager.h"
#include "game_state/SaveKeys.h"
#include "platform/core/World.h"
#include "platform/store/KeyValueStore.h"
#include "world/MissionScene.h"

namespace ch {

namespace {

/// The achievement a boss mission grants by its `whichBoss` (0: none).
int bossAchievement(int whichBoss) {
    // Bosses 1 to 8 map to 3 to 10, so 8 gives 10; 9 has no entry and falls through to 0.
    if (whichBoss >= 1 && whichBoss <= 8) return whichBoss + 2;
    if (whichBoss == 10) return 11;
    if (whichBoss == 11) return 13;
    return 0;
}

constexpr int kBossAchievement = 2;  // granted by every boss mission

}  // namespace

void MissionCompletion::onFrame() {
    World& w = world();
    if (!setSideMissionTitle) {
        MissionScene::setText(w, MissionObjects::MissionMessageText, sideMissionTitle);
        MissionScene::playClip(w, FlowObjects::MissionMessage, MissionClips::MissionMessage);
        setSideMissionTitle = true;
    }
    if (!playerController) playerController = w.find(ObjectNames::Hero);
    runCompletion();
    // Comes after `runCompletion` so that `missionComplete` is current, and repeats each frame
    // until the camera is found.
    if (sideMissionType == SideMissionStates::ThugMission && !setFightCam && !missionComplete)
        setFightCam = MissionScene::setFightCam(w, true);
}

void MissionCompletion::runCompletion() {
    if (completion < maxCompletion) return;
    World& w = world();
    if (rewardPlayer) {
        GameManager* gm = MissionScene::gameState(w);
        // Leaves before `missionComplete` is set, so the whole step is tried again next frame.
        if (!gm) return;
        reward(*gm);
    }
    if (isThugMission && !setFightCamOff) setFightCamOff = MissionScene::setFightCam(w, false);
    missionComplete = true;
}

// Clearing `rewardPlayer` at the end is what makes this a single payment.
void MissionCompletion::reward(GameManager& gm) {
    World& w = world();
    KeyValueStore& store = w.store();
    MissionScene::stopSound(w, MissionObjects::MissionMusic);
    MissionScene::setText(w, MissionObjects::MissionCompleteMessageText, missionCompleteMessage);
    MissionScene::playClip(w, FlowObjects::MissionCompleteMessage, MissionClips::MissionCompleteMessage);
    MissionScene::playSound(w, MissionObjects::SuccessSound);
    if (bossMission) {
        bossReward(gm);
    } else {
        gm.Respect += static_cast<float>(w.random().range(kRespectMin, kRespectMax));
        MissionScene::playClip(w, FlowObjects::RespectBarCanvas, MissionClips::DisplayRespect);
        // Only the stored value is reset: 95 plus a draw of 10 leaves 105 in `gm.Respect` and
        // writes 0.
        store.setFloat("Respect", gm.Respect > kRespectStoredMax ? 0.0f : gm.Respect);
    }
    MissionScene::setText(w, MissionObjects::CoinsAdd,
                          MissionTexts::CoinsBefore + std::to_string(coinsGiven));
    MissionScene::playClip(w, MissionObjects::CoinsAdd, MissionClips::PerfectDisplay);
    ++gm.adCount;
    gm.VelkorCoins += coinsGiven;
    store.setInt("VelkorCoins", gm.VelkorCoins);
    rewardPlayer = false;
}

void MissionCompletion::bossReward(GameManager& gm) {
    World& w = world();
    KeyValueStore& store = w.store();
    gm.Respect = 0.0f;
    store.setFloat("Respect", 0.0f);
    for (int n : {kBossAchievement, bossAchievement(whichBoss)})
        if (int* flag = gm.achievementFlag(n)) {
            *flag = 1;
            store.setInt(SaveFamilies::Achievements.key(n), 1);
        }
    gm.Which_Boss = w.random().range(0, static_cast<int>(GameManager::kBossNames.size()) - 1);
}

}  // namespace ch
