#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// On the hero: whether a side mission is running, the one flag through which the rest of the game
/// sees missions. While one runs it holds the timed interstitial back.
class PlayerSideMissionCheck : public Component {
    CH_COMPONENT(PlayerSideMissionCheck)
  public:
    /// s the timed interstitial is held at during a mission.
    static constexpr float kHeldAdTime = 90.0f;

    bool insideSideMission = false;
    Ref<SceneObject> gameManagerSave;

    void onFrame() override;
};

}  // namespace ch
