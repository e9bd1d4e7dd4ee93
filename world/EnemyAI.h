#pragma once

#include "platform/core/Component.h"

namespace ch {

/// An enemy criminal or boss: its health, death and fight state. Read by the hero's sensors and
/// combat and by the mission spawners.
class EnemyAI : public Component {
    CH_COMPONENT(EnemyAI)
  public:
    bool dead = false;
};

}  // namespace ch
