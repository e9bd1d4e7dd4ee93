/*
 * Trigger events keep the current and previous drag targets, and the frame update drops both once
 * the current one is dead.
 */
#include "hero/DragEnemyDetection.h"

#include "contract/Tags.h"
#include "hero/SensorContact.h"
#include "world/EnemyAI.h"

namespace ch {

namespace {
bool isDead(const SceneObject& o) {
    // Searches the parents too, so a collider below the enemy's root still finds its EnemyAI; an
    // object without one counts as alive.
    const auto* enemy = o.getComponentInParent<EnemyAI>();
    return enemy && enemy->dead;
}
}  // namespace

void DragEnemyDetection::onTriggerEnter(Collider& other) {
    if (!SensorContact::tagged(other, Tags::Criminal) || isDead(other.object())) return;
    // If A, B and C enter in turn, C is current, B is old and A is forgotten.
    if (enemyDetected) oldEnemyDetected = enemyDetected;
    enemyDetected = &other.object();
}

void DragEnemyDetection::onTriggerLeave(Collider& other) {
    // A criminal out of reach is no drag target, however long ago it entered.
    SceneObject* gone = &other.object();
    // The older target is not promoted when the current one leaves.
    if (enemyDetected == gone) enemyDetected = nullptr;
    if (oldEnemyDetected == gone) oldEnemyDetected = nullptr;
}

void DragEnemyDetection::onFrame() {
    SceneObject* target = enemyDetected.get();
    if (target && isDead(*target)) {
        if (!resetEnemy) {
            enemyDetected = nullptr;
            oldEnemyDetected = nullptr;
            resetEnemy = true;
        }
        return;
    }
    resetEnemy = false;
}

}  // namespace ch
