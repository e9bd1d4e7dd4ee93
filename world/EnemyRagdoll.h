#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ch {

class SceneObject;

/// On an enemy's ragdoll copy: once the enemy that spawned it is dead, removes the enemy and itself
/// after `deleteTime`.
class EnemyRagdoll : public Component {
    CH_COMPONENT(EnemyRagdoll)
  public:
    Ref<SceneObject> belongsTo;
    bool touchedAnotherEnemy = false;
    float deleteTime = 3.0f;  // s

    void onFrame() override;
};

}  // namespace ch
