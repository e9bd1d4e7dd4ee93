#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The blood of a sword hit: its object shows while `bloodTime` runs down.
class BloodFX : public Component {
    CH_COMPONENT(BloodFX)
  public:
    Ref<SceneObject> bloodObject;
    float bloodTime = 0.0f;  // s left to show

    void onFrame() override;
};

}  // namespace ch
