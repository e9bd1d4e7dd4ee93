/*
 * Goes from the touching collider up to its root, where the `EnemyRagdoll` is looked up, and flags
 * that copy unless it belongs to `thisEnemy`.
 */
#include "world/EnemyRagdollDetector.h"

#include "contract/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "world/EnemyRagdoll.h"

namespace ch {

void EnemyRagdollDetector::onTriggerEnter(Collider& other) {
    if (other.object().layer() != Layers::Ragdoll) return;
    auto* copy = other.transform().root().object().getComponent<EnemyRagdoll>();
    if (copy && !(copy->belongsTo == thisEnemy)) copy->touchedAnotherEnemy = true;
}

}  // namespace ch
