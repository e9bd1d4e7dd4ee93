#pragma once

#include "platform/core/Component.h"

namespace ch {

/// An enemy criminal or boss: its health, death and fight state. Read by the hero's sensors and
/// combat and by the mission spawners.
class EnemyAI : public Component {
    CH_COMPONENT(EnemyAI)
  public:
    float health = 100.0f;
    bool dead = false;
    bool isBoss = false;
    float takingHits = 0.0f;  // s of the open hit window
};

}  // namespace ch
