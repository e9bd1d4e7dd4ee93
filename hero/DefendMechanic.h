#pragma once

#include "platform/core/Component.h"

namespace ch {

/// The dodge. For now only the flag the combat reads; the dodge itself comes with its own feature.
class DefendMechanic : public Component {
    CH_COMPONENT(DefendMechanic)
  public:
    bool defending = false;      // the dash runs
    bool allowDefending = true;  // cleared while the web drag holds its pose
};

}  // namespace ch
