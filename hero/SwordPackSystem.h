#pragma once

#include "platform/core/Component.h"

namespace ch {

/// Marks the sword on the hero's back; it has no fields and does nothing.
class SwordPackSystem : public Component {
    CH_COMPONENT(SwordPackSystem)
  public:
    bool hasSteps() const override { return false; }
};

}  // namespace ch
