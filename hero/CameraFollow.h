#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// Part of the camera rig: takes its target's pose on its first frame, then only while the stick is
/// pushed, so it stays put while the hero stands.
class CameraFollow : public Component {
    CH_COMPONENT(CameraFollow)
  public:
    Ref<SceneObject> Target;  // transform
    bool Following = false;   // not read

    void onStart() override;
    void onLateFrame() override;

  private:
    void takeTarget();
};

}  // namespace ch
