#pragma once

#include "platform/core/Component.h"

namespace ch {

/// The playable character models on the hero. For now only what the death sequence reads and writes;
/// the model switching comes with its own feature.
class InGamePlayablesDisplay : public Component {
    CH_COMPONENT(InGamePlayablesDisplay)
  public:
    bool allowActivation = true;  // switching models allowed
    int playableInUse = 1;        // 1..16
};

}  // namespace ch
