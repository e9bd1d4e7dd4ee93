#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// Part of the camera rig: hangs its object under the hero-following point while the hero rides a
/// car, under the rig's manager otherwise.
class CameraConnector : public Component {
    CH_COMPONENT(CameraConnector)
  public:
    Ref<SceneObject> Player_Manage;      // transform
    Ref<SceneObject> Player_Follow_Pos;  // transform
    Ref<SceneObject> playerController;   // the hero root

    void onFrame() override;
};

}  // namespace ch
