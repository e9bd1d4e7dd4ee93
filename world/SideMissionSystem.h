#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class ManageSideMissions;
class MissionCompletion;
class PauseGame;
class PlayerDetection;
class UIText;

/// One mission spot, a child of "Manage_SideMissions". A live spot (a draw of 0 out of 0..3) shows
/// its alert and minimap icon; when the hero walks into `playerDetector` a random mission template
/// (the current boss's in `bossMode`) is placed at the spot, and no other spot offers one until it
/// ends. In a fight mission the hero must stay within 30 units: out of bounds a countdown from 15 s
/// shows, and at 1 the mission fails. At the end the spot heals the hero after a success or shows
/// "Mission Failed", goes dark until another spot's mission is placed, and the other spots draw again.
///
/// Each frame, in order: the boundary check, the placement, the end handling, the live draw, the test
/// switch.
///
/// Choices of ours:
/// - An empty template list, an empty entry or a boss index outside `bossMissionPrefabs` places
///   nothing, and the spot stays live.
/// - Each spot has a countdown panel of its own: a spot without a mission hides its panel every frame.
/// - `boundaryMessage` is the panel's text.
class SideMissionSystem : public Component {
    CH_COMPONENT(SideMissionSystem)
  public:
    static constexpr float kBoundary = 30.0f;      // m from the spot the hero may go in a fight
    static constexpr float kBoundaryTime = 15.0f;  // s of the countdown out of bounds
    static constexpr float kFailAt = 1.0f;         // s left at which the mission fails
    static constexpr float kHealth = 30.0f;        // hero health a won mission gives back
    static constexpr float kRefreshIcons = 0.5f;   // s of the minimap icon rebuild asked for
    static constexpr int kDraws = 4;               // the spot is live on a draw of 0 out of 0..3

    Ref<PlayerDetection> playerDetector;
    bool spawnMission = false;
    bool finishMission = false;
    bool activated = false;
    bool available = true;
    Ref<ManageSideMissions> manageSideMissionsObject;
    bool turnOffPlayerDetector = false;
    bool decideActivationIntro = false;
    bool decideActivation = false;
    int activateDecision = 0;
    bool firstActivation = false;
    bool allowMissionFinish = false;
    bool setDecideActivation = false;
    float playerDistance = 10.0f;  // m
    bool displayFailedMessage = false;
    Ref<SceneObject> playerController;
    Ref<PauseGame> pauseGameScript;
    bool setPlayerCheck = false, setPlayerUnCheck = false, addHealth = false;
    float boundaryTime = kBoundaryTime;  // s
    Ref<SceneObject> boundaryCanvas;
    Ref<UIText> boundaryMessage;
    Ref<SceneObject> missionAlert;
    Ref<SceneObject> missionReturn;
    Ref<SceneObject> minimapIcon;
    std::vector<Ref<SceneObject>> sideMissionPrefabs;
    Ref<SceneObject> sideMissionClone;
    std::vector<Ref<SceneObject>> bossMissionPrefabs;
    bool bossMode = false;

    void onFrame() override;

    /// The placed mission's record, if any.
    MissionCompletion* record() const;

  private:
    void boundaryCheck(float dt);
    void placement();
    void place();
    void endHandling();
    void endMission(MissionCompletion& rec);
    void liveDraw();
    void drawActivation();
    void setInsideMission(bool on);
    void refreshIcons();
    /// The spot whose mission was placed last (null before the first).
    SideMissionSystem* lastUsed() const;
};

}  // namespace ch
