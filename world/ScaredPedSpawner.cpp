/*
 * Runs the shared respawn routine each frame, then passes a won mission on to the civilian it
 * returns.
 */
#include "world/ScaredPedSpawner.h"

#include "platform/core/World.h"
#include "world/MissionCompletion.h"
#include "world/MissionScene.h"
#include "world/ScaredPedestrianAI.h"

namespace ch {

void ScaredPedSpawner::onFrame() {
    const MissionCompletion* rec = missionCompletionScript.get();
    setSpawnCivlian = !(rec && rec->playerLeft);
    SceneObject* civilian =
        MissionScene::Respawning::run(world(), transform(), civlianPrefabs, whichCivilian, firstSpawn,
                                      civilianClone, spawnCivilian, !setSpawnCivlian, true, hero_);
    // Repeated each frame, so a civilian spawned again after the win is told too.
    if (civilian && rec && rec->completion >= rec->maxCompletion)
        if (auto* ai = civilian->getComponentInChildren<ScaredPedestrianAI>()) ai->missionComplete = true;
}

}  // namespace ch
