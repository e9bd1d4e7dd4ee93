#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class MissionCompletion;

/// A mission's street prop: spawned (facing the hero with `stareAtPlayer`), of a kind drawn once,
/// removed while the hero is out of bounds and spawned again when he is back. It stays in the city
/// after the mission. An empty template list spawns nothing.
class PropSpawner : public Component {
    CH_COMPONENT(PropSpawner)
  public:
    bool stareAtPlayer = false;
    Ref<MissionCompletion> missionCompletionScript;
    std::vector<Ref<SceneObject>> civlianPrefabs;
    Ref<SceneObject> propClone;
    /// False while the hero is away: nothing is spawned then.
    bool setSpawnProp = true;
    bool spawnProp = false;
    int whichProp = 0;
    bool firstSpawn = false;

    void onFrame() override;

  private:
    Ref<SceneObject> hero_;
};

}  // namespace ch
