#pragma once

#include <string>

#include "contract/MissionNames.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class GameManager;

enum class SideMissionStates { ThugMission = 0, HospitalMission = 1 };

/// The record on the root of a placed mission template: its title and messages, its progress
/// (`completion` of `maxCompletion`, one per enemy spawn point) and its end. At success it pays once:
/// coins, Respect (or, for a boss mission, the boss's achievements and the next boss), one more
/// mission towards the paced interstitial, and the banners, the success sound and the end of the
/// mission music. A failure is written into `missionComplete` by the spot's boundary countdown.
///
/// Choices of ours:
/// - The reward waits for the game state: while "GameManager_Save" is missing nothing is paid and the
///   mission does not end, so no reward is lost.
/// - The fight view is set only while the mission runs, so a mission won on its first frame does not
///   leave it on.
class MissionCompletion : public Component {
    CH_COMPONENT(MissionCompletion)
  public:
    static constexpr int kRespectMin = 9;   // Respect of an ordinary mission, at least
    static constexpr int kRespectMax = 14;  // and at most
    /// Respect above this is stored as 0: the boss chain takes over at 100.
    static constexpr float kRespectStoredMax = 99.0f;

    SideMissionStates sideMissionType = SideMissionStates::ThugMission;
    int coinsGiven = 5;
    bool rewardPlayer = true;
    std::string sideMissionTitle = MissionTexts::DefaultTitle;
    bool setSideMissionTitle = false;
    std::string missionCompleteMessage = MissionTexts::DefaultComplete;
    int completion = 0;
    int maxCompletion = 5;
    bool missionComplete = false;
    bool playerLeft = false;
    Ref<SceneObject> playerController;
    bool isThugMission = false;
    bool setFightCam = false, setFightCamOff = false;
    bool bossMission = false;
    int whichBoss = 1;

    void onFrame() override;

  private:
    void runCompletion();
    void reward(GameManager& gm);
    void bossReward(GameManager& gm);
};

}  // namespace ch
