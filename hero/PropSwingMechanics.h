#pragma once

#include "platform/core/Component.h"

namespace ch {

/// The swing around a street pole. For now only the flag the web swing reads; the pole swing itself
/// comes with its own feature.
class PropSwingMechanics : public Component {
    CH_COMPONENT(PropSwingMechanics)
  public:
    bool Swung = false;          // a pole swing happened since the last touchdown or web swing
    bool Prop_Swinging = false;  // a pole swing runs
};

}  // namespace ch
