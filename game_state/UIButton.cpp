#include "game_state/UIButton.h"

#include "contract/ObjectNames.h"
#include "contract/SceneFlowNames.h"
#include "game_state/GameManager.h"
#include "game_state/MenuActions.h"
#include "platform/core/World.h"

namespace ch {

namespace {
/// s between the accepted play and the load.
constexpr float kPlayDelay = 0.3f;
}  // namespace

void UIButton::onFrame() {
    if (!gameManager && Using_Game_Manager) gameManager = world().find(ObjectNames::GameManager);
}

void UIButton::Play_Button() {
    MenuActions::playSound(world(), FlowObjects::SelectSound);
    SceneObject* o = gameManager.get();
    const GameManager* gm = o ? o->getComponent<GameManager>() : nullptr;
    // No game state reads as a tutorial not yet done.
    if (!gm || gm->menuTutorialComplete == 0) {
        MenuActions::setActive(This_Canvas, true);
        return;
    }
    MenuActions::setActive(Target_Canvas, true);
    startRoutine(loadGameLater());
}

Routine UIButton::loadGameLater() {
    co_await seconds(kPlayDelay);
    world().loadScene(SceneNames::Game);
}

}  // namespace ch
