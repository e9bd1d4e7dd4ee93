/*
 * Looks the manager object up until it is found, then rewrites its adTime on every mission frame,
 * so the value cannot run down.
 */
#include "world/PlayerSideMissionCheck.h"

#include "contract/ObjectNames.h"
#include "game_state/GameManager.h"
#include "platform/core/World.h"

namespace ch {

void PlayerSideMissionCheck::onFrame() {
    if (!gameManagerSave) {
        gameManagerSave = world().find(ObjectNames::GameManager);
        return;
    }
    if (!insideSideMission) return;
    if (GameManager* gm = gameManagerSave->getComponent<GameManager>()) gm->adTime = kHeldAdTime;
}

}  // namespace ch
