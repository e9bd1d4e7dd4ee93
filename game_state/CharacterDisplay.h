#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// A character's preview model, shown exactly while its canvas is open (after a short settling time).
class CharacterDisplay : public Component {
    CH_COMPONENT(CharacterDisplay)
  public:
    float characterActiveTime = 0.3f;  // s
    Ref<SceneObject> targetCanvas, characterModel;
    void onFrame() override;
};

}  // namespace ch
