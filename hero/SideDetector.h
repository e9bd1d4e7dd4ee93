#pragma once

#include "platform/core/Component.h"

namespace ch {

/// Left or right side sensor for the side wall run: a climbable building beside the hero, counted
/// only when its detailed mesh collider is on as it enters.
class SideDetector : public Component {
    CH_COMPONENT(SideDetector)
  public:
    bool Building_Detected = false;

    void onTriggerEnter(Collider& other) override;
    void onTriggerLeave(Collider& other) override;
};

}  // namespace ch
