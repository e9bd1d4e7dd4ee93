#pragma once

#include "platform/core/Component.h"

namespace ch {

/// A second building-in-reach sensor; nothing reads it.
class SecondaryWebDetection : public Component {
    CH_COMPONENT(SecondaryWebDetection)
  public:
    bool Building_Detected = false;

    void onTriggerStay(Collider& other) override;
    void onTriggerLeave(Collider& other) override;
};

}  // namespace ch
