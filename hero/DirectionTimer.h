#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// Latches the rope's push direction 0.3 s into a swing. It sits on an object that stays on, since
/// the rope rig is off between swings.
class DirectionTimer : public Component {
    CH_COMPONENT(DirectionTimer)
  public:
    static constexpr float kLatchTime = 0.3f;  // s into a swing the stick's way is latched

    float Direction_Timer = 0.3f;  // s
    Ref<SceneObject> Rope_Object;  // the rope rig with its `RopeMechanics`

    void onFrame() override;
};

}  // namespace ch
