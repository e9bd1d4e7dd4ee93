#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// On "Manage_SideMissions", the parent of the mission spots. It remembers the spot whose mission was
/// placed last, and at the start of the scene, when no spot drew live, it makes the first two spots
/// that drew 1 live. It stops for good after the pass in which it sees a live spot (spots behind that
/// one in the pass are still looked at). `finishMission` is a test switch that
/// completes the running mission.
///
/// It runs after the spots in the frame step, so its first pass sees their first draws.
class ManageSideMissions : public Component {
    CH_COMPONENT(ManageSideMissions)
  public:
    int executionOrder() const override { return 10; }

    Ref<SceneObject> sideMissionUsed;
    bool finishMission = false;
    bool twoSideMissionsChosen = false;
    int sideMissionsApplied = 0;  // 0..2
    Ref<SceneObject> startSideMission1, startSideMission2;

    void onFrame() override;

  private:
    void forceTwoLive();
};

}  // namespace ch
