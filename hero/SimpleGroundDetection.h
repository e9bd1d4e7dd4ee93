#pragma once

#include "platform/core/Component.h"

namespace ch {

/// A plain trigger ground sensor (the hero's fight hold and each enemy's own ground test).
class SimpleGroundDetection : public Component {
    CH_COMPONENT(SimpleGroundDetection)
  public:
    bool isGrounded = false;

    void onTriggerStay(Collider& other) override;
    void onTriggerLeave(Collider& other) override;
};

}  // namespace ch
