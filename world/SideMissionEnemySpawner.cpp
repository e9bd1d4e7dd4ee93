/*
 * Keeps one enemy at a mission's spawn point and reports its death to the record on the parent
 * object. Each frame counts a death first, then removes the enemy or prepares a new spawn by the
 * hero's whereabouts, and spawns last. The flags carry this between frames: spawnEnemy means one
 * has been spawned, enemyDied ends spawning for good.
 */
#include "world/SideMissionEnemySpawner.h"

#include "contract/ObjectNames.h"
#include "platform/core/World.h"
#include "world/EnemyAI.h"
#include "world/MissionCompletion.h"
#include "world/MissionScene.h"

namespace ch {

MissionCompletion* SideMissionEnemySpawner::record() const {
    const Transform* parent = transform().parent();
    return parent ? parent->object().getComponent<MissionCompletion>() : nullptr;
}

void SideMissionEnemySpawner::onFrame() {
    World& w = world();
    if (!generateEnemy) {
        whichEnemy = MissionScene::randomIndex(w, enemyPrefabs.size());
        generateEnemy = true;
        return;
    }
    MissionCompletion* rec = record();
    countDeath(rec);
    const bool heroAway = rec && rec->playerLeft;
    if (heroAway) {
        removeEnemy();
        setSpawnEnemy = false;
    } else if (!setSpawnEnemy) {
        // The hero is back: clearing this permits another spawn below, and whichEnemy is
        // untouched, so the kind stays the same.
        spawnEnemy = false;
        setSpawnEnemy = true;
    }
    if (enemyDied || spawnEnemy || heroAway) return;
    if (!hero_) hero_ = w.find(ObjectNames::Hero);
    MissionScene::face(transform(), hero_.get(), false);
    if (const SceneObject* t = MissionScene::templateAt(enemyPrefabs, whichEnemy)) {
        enemyClone = &w.spawn(*t, transform().position(), transform().rotation());
        spawnEnemy = true;
    }
}

void SideMissionEnemySpawner::countDeath(MissionCompletion* rec) {
    const SceneObject* enemy = enemyClone.get();
    const EnemyAI* ai = enemy ? enemy->getComponent<EnemyAI>() : nullptr;
    // A dead enemy stays referenced, so without addScore it would add a point every frame.
    if (!ai || !ai->dead || addScore) return;
    if (rec) ++rec->completion;
    enemyDied = addScore = true;
}

void SideMissionEnemySpawner::removeEnemy() {
    SceneObject* enemy = enemyClone.get();
    if (!enemy) return;
    if (EnemyAI* ai = enemy->getComponent<EnemyAI>()) {
        ai->isRagdoll = false;
        if (SceneObject* ragdoll = ai->enemyRagdollClone.get()) world().remove(*ragdoll);
    }
    world().remove(*enemy);
    enemyClone = nullptr;
}

}  // namespace ch
