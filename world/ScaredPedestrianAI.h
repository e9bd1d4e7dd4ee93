#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class Animator;

/// On a mission's civilian: once the mission is won it turns to the hero, cheers and after
/// `deleteTime` removes itself.
class ScaredPedestrianAI : public Component {
    CH_COMPONENT(ScaredPedestrianAI)
  public:
    Ref<Animator> pedestrianAnimator;
    bool missionComplete = false;
    Ref<SceneObject> playerController;
    float deleteTime = 5.0f;  // s of cheering

    void onFrame() override;

  private:
    bool removing_ = false;
};

}  // namespace ch
