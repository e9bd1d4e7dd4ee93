#pragma once

#include "platform/core/Component.h"

namespace ch {

/// The hero's bought super powers. For now only the flight state the wind effect reads; the powers
/// themselves come with their own feature.
class SuperPowerMechanics : public Component {
    CH_COMPONENT(SuperPowerMechanics)
  public:
    bool webShootEnabled = false;  // power 2 owned and not switched off
    bool flightToggled = false;    // flight mode is on
    bool currentlyFlying = false;  // in flight mode with the stick pushed
};

}  // namespace ch
