#pragma once

#include "platform/core/Component.h"

namespace ch {

/// The car sensor on the hero's ground sensor object: whether a car is under the hero. For now only
/// the field that the camera rig reads; the car riding comes with the traffic.
class CarDetection : public Component {
    CH_COMPONENT(CarDetection)
  public:
    bool Car_Found = false;
};

}  // namespace ch
