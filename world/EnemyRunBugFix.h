#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ch {

class EnemyAI;

/// A trigger on an enemy that watches for other criminals and changes nothing.
class EnemyRunBugFix : public Component {
    CH_COMPONENT(EnemyRunBugFix)
  public:
    Ref<EnemyAI> enemyAIScript;
};

}  // namespace ch
