#pragma once

#include "platform/core/Component.h"

namespace ch {

/// The hero's melee and sword combat. For now only the attack windows that the movement controller's
/// fight lock-on reads; the combat itself comes with its own feature.
class FightMechanics : public Component {
    CH_COMPONENT(FightMechanics)
  public:
    bool fighting = false;       // melee attack window open
    bool swordFighting = false;  // sword attack window open
};

}  // namespace ch
