#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class MissionCompletion;

/// A mission's frightened civilian: spawned facing the hero, of a kind drawn once; it cheers once the
/// mission is won. While the hero is out of bounds it is removed, and when he is back the same kind is
/// spawned again. An empty template list spawns nothing.
class ScaredPedSpawner : public Component {
    CH_COMPONENT(ScaredPedSpawner)
  public:
    Ref<MissionCompletion> missionCompletionScript;
    std::vector<Ref<SceneObject>> civlianPrefabs;
    Ref<SceneObject> civilianClone;
    /// False while the hero is away: nothing is spawned then.
    bool setSpawnCivlian = true;
    bool spawnCivilian = false;
    int whichCivilian = 0;
    bool firstSpawn = false;

    void onFrame() override;

  private:
    Ref<SceneObject> hero_;
};

}  // namespace ch
