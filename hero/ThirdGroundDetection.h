#pragma once

#include "platform/core/Component.h"

namespace ch {

/// A ground sensor that counts only the default layer outside buildings; nothing reads it.
class ThirdGroundDetection : public Component {
    CH_COMPONENT(ThirdGroundDetection)
  public:
    bool isGrounded = false;

    void onTriggerEnter(Collider& other) override;
    void onTriggerLeave(Collider& other) override;
};

}  // namespace ch
