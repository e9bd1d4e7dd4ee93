#pragma once

#include "platform/core/Component.h"

namespace ch {

/// Left or right side sensor for the side wall run: a climbable building beside the hero, counted
/// when its close-contact shape is on as it enters. A building with a detailed mesh collider counts
/// only while that mesh is on; a plain box building (the city's) counts by its box, which is its whole
/// shape.
class SideDetector : public Component {
    CH_COMPONENT(SideDetector)
  public:
    bool Building_Detected = false;

    void onTriggerEnter(Collider& other) override;
    void onTriggerLeave(Collider& other) override;
};

}  // namespace ch
