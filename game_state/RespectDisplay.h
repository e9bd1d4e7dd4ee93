#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The Respect text: the nearest whole percent ("100%" from 99.6).
class RespectDisplay : public Component {
    CH_COMPONENT(RespectDisplay)
  public:
    Ref<SceneObject> gameManagerSave;
    void onFrame() override;
};

}  // namespace ch
