#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ch {

class EnemyAI;

/// A trigger child of an enemy: a fight-range volume entering it makes the enemy draw a new circle
/// manoeuvre, so crowded enemies spread out.
class EnemyAllyDetection : public Component {
    CH_COMPONENT(EnemyAllyDetection)
  public:
    Ref<EnemyAI> enemyAIScript;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace ch
