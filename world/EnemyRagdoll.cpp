/*
 * Counts `deleteTime` down only on frames where the owner is found and dead, then removes the
 * owner first and this copy second.
 */
#include "world/EnemyRagdoll.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "world/EnemyAI.h"

namespace ch {

void EnemyRagdoll::onFrame() {
    SceneObject* enemyObject = belongsTo.get();
    const EnemyAI* enemy = enemyObject ? enemyObject->getComponent<EnemyAI>() : nullptr;
    if (!enemy || !enemy->dead) return;
    deleteTime -= world().deltaTime();
    if (deleteTime > 0.0f) return;
    world().remove(*enemyObject);
    belongsTo = nullptr;
    world().remove(object());
}

}  // namespace ch
