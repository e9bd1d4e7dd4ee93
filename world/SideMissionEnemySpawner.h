#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class MissionCompletion;

/// An enemy spawn point of a mission template (the template's root carries the record). It draws
/// its enemy kind on its first frame and spawns it from the next, facing the hero; the enemy's death
/// counts once towards the mission. While the hero is out of bounds the enemy (and its ragdoll) is
/// removed, and when he is back the same kind is spawned again, unless the one here has died.
///
/// Choices of ours:
/// - An empty template list spawns nothing.
/// - A death is counted before the out-of-bounds removal of the same frame, so it is never lost.
class SideMissionEnemySpawner : public Component {
    CH_COMPONENT(SideMissionEnemySpawner)
  public:
    bool spawnEnemy = false;
    std::vector<Ref<SceneObject>> enemyPrefabs;
    Ref<SceneObject> enemyClone;
    bool generateEnemy = false;
    int whichEnemy = 0;
    bool setSpawnEnemy = false;
    bool enemyDied = false;
    bool addScore = false;

    void onFrame() override;

  private:
    MissionCompletion* record() const;
    void countDeath(MissionCompletion* rec);
    void removeEnemy();

    Ref<SceneObject> hero_;
};

}  // namespace ch
