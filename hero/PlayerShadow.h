#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// On the hero root: the blob shadows under the hero show only while both the controller and the
/// ground sensor have the hero on the ground. Each switch is made once per change.
class PlayerShadow : public Component {
    CH_COMPONENT(PlayerShadow)
  public:
    Ref<SceneObject> Secondary_Ground_Detector;  // the ground sensor
    Ref<SceneObject> Char_Shadow;
    Ref<SceneObject> Advanced_Shadow;
    bool Set_Shadow_On = false;
    bool Set_Shadow_Off = false;

    void onFrame() override;

  private:
    void setShadows(bool on);
};

}  // namespace ch
