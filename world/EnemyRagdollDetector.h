#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ch {

class SceneObject;

/// A trigger on an enemy: marks the ragdoll copies of other enemies that enter it.
class EnemyRagdollDetector : public Component {
    CH_COMPONENT(EnemyRagdollDetector)
  public:
    Ref<SceneObject> thisEnemy;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace ch
