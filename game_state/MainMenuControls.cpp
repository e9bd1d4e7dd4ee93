#include "game_state/MainMenuControls.h"

#include "contract/SceneFlowNames.h"
#include "game_state/GameManager.h"
#include "game_state/MenuActions.h"
#include "platform/core/World.h"
#include "platform/store/KeyValueStore.h"

namespace ch {

namespace {
bool ownsStarterItems(const GameManager& gm) {
    return gm.Player_Skin_1_Owned == 1 && gm.Super_Power_1_Owned == 1 && gm.Playable_1_Owned == 1;
}
}  // namespace

void MainMenuControls::onFrame() {
    World& w = world();
    if (GameManager* gm = MenuActions::gameManager(w, gameManagerSave)) gameReady = ownsStarterItems(*gm);
    if (startBeginTime) {
        if (beginTime > 0.0f) {
            MenuActions::setActive(loadingCanvas, true);
            beginTime -= w.deltaTime();
        } else {
            w.loadScene(SceneNames::Game);
        }
    }
}

void MainMenuControls::PlayGame() {
    MenuActions::playSound(world(), FlowObjects::SelectSound);
    GameManager* gm = MenuActions::gameManager(world(), gameManagerSave);
    // Without the game state there is nothing to start with: the message shows until it is found.
    if (!gameReady || !gm) {
        MenuActions::setActive(startMessageCanvas, true);
        return;
    }
    // The first-play interstitial comes with the ad pacing.
    startBeginTime = true;
    gm->gameStarted = 1;
    world().store().setInt("gameStarted", 1);
}

}  // namespace ch
