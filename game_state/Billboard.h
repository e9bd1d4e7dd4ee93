#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// Turns its object (a world-space label) to face "PlayerCamera", late in each frame.
class Billboard : public Component {
    CH_COMPONENT(Billboard)
  public:
    Ref<SceneObject> playerCamera;
    void onLateFrame() override;
};

}  // namespace ch
