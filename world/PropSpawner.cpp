/*
 * Hands its own spawn state to the shared respawn routine each frame, together with whether the
 * hero has left the mission.
 */
#include "world/PropSpawner.h"

#include "platform/core/World.h"
#include "world/MissionCompletion.h"
#include "world/MissionScene.h"

namespace ch {

void PropSpawner::onFrame() {
    const MissionCompletion* rec = missionCompletionScript.get();
    // Without a record the hero counts as present.
    setSpawnProp = !(rec && rec->playerLeft);
    MissionScene::Respawning::run(world(), transform(), civlianPrefabs, whichProp, firstSpawn, propClone,
                                  spawnProp, !setSpawnProp, stareAtPlayer, hero_);
}

}  // namespace ch
