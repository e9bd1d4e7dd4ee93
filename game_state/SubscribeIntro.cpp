/*
 * The buttons only show the canvas and set `startGame`; the frame step then runs the wait down and
 * loads the menu.
 */
#include "game_state/SubscribeIntro.h"

#include "contract/SceneFlowNames.h"
#include "game_state/Links.h"
#include "game_state/MenuActions.h"
#include "platform/core/World.h"
#include "platform/present/Presentation.h"

namespace ch {

SubscribeIntro::SubscribeIntro() : channelLink(Links::kChannel) {}

void SubscribeIntro::onFrame() {
    if (!startGame) return;
    startGameTime -= world().deltaTime();
    if (startGameTime <= 0.0f) world().loadScene(SceneNames::MainMenu);
}

void SubscribeIntro::Subscribe() {
    world().presentation().openURL(channelLink);
    MenuActions::setActive(loadingCanvas, true);
    // A second press does not restart the wait, because `startGameTime` is not set back.
    startGame = true;
}

void SubscribeIntro::DontSubscribe() {
    MenuActions::playSound(world(), FlowObjects::SelectSound);
    MenuActions::setActive(loadingCanvas, true);
    startGame = true;
}

}  // namespace ch
