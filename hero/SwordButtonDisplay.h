#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The sword button shows only while the first playable character (the one with the sword) is worn.
class SwordButtonDisplay : public Component {
    CH_COMPONENT(SwordButtonDisplay)
  public:
    Ref<SceneObject> player1Model, swordButton;

    void onFrame() override;
};

}  // namespace ch
