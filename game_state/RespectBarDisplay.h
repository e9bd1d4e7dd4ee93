#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The Respect bar: its own slider shows Respect / 100, and `policeMessage` is on exactly at 100.
class RespectBarDisplay : public Component {
    CH_COMPONENT(RespectBarDisplay)
  public:
    Ref<SceneObject> policeMessage;
    Ref<SceneObject> gameManagerSave;
    void onFrame() override;
};

}  // namespace ch
