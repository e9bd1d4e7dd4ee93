/*
 * A collider tagged `EnemyFightDetect` entering the trigger clears the enemy's `setDirection`;
 * other tags, or an unset `enemyAIScript`, change nothing.
 */
#include "world/EnemyAllyDetection.h"

#include "contract/Tags.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "world/EnemyAI.h"

namespace ch {

void EnemyAllyDetection::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag(Tags::EnemyFightDetect)) return;
    if (EnemyAI* enemy = enemyAIScript.get()) enemy->setDirection = false;
}

}  // namespace ch
