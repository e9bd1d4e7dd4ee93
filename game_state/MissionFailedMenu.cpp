#include "game_state/MissionFailedMenu.h"

#include "contract/SceneFlowNames.h"
#include "game_state/GameManager.h"
#include "game_state/MenuActions.h"
#include "platform/core/World.h"

namespace ch {

void MissionFailedMenu::Retry() {
    MenuActions::playSound(world(), FlowObjects::SelectSound);
    // The exit interstitial comes with the ad pacing.
    MenuActions::setActive(loadingCanvas, true);
    world().loadScene(SceneNames::Game);
}

void MissionFailedMenu::GoToMainMenu() {
    MenuActions::playSound(world(), FlowObjects::SelectSound);
    // The screen has no reference of its own to the game state: it is looked up here, and without one
    // the way back still works.
    Ref<SceneObject> state;
    if (GameManager* gm = MenuActions::gameManager(world(), state)) gm->firstAdCompleted = false;
    MenuActions::setActive(loadingCanvas, true);
    world().loadScene(SceneNames::MainMenu);
}

}  // namespace ch
