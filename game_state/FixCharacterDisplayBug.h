#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// Hides its object (a character preview) while the coin screen is open over it.
class FixCharacterDisplayBug : public Component {
    CH_COMPONENT(FixCharacterDisplayBug)
  public:
    Ref<SceneObject> currencyCanvas;
    void onFrame() override;
};

}  // namespace ch
