#pragma once

#include "platform/core/Component.h"

namespace ch {

/// A walking pedestrian. For now only its presence, which the hero's attack hitbox tests; the
/// pedestrians come with their own feature.
class PedestrianAI : public Component {
    CH_COMPONENT(PedestrianAI)
  public:
};

}  // namespace ch
