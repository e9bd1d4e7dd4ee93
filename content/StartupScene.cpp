#include "content/StartupScene.h"

#include "content/FlowUI.h"
#include "contract/ObjectNames.h"
#include "contract/SceneFlowNames.h"
#include "game_state/GameManager.h"
#include "game_state/PolicyManager.h"
#include "platform/core/World.h"

namespace ch {

void buildStartupScene(World& world) {
    // The game state takes its persistent name on its first frame. The privacy check sits on an object
    // of its own: it survives into the menus and removes its object once the main menu is reached.
    world.createObject(ObjectNames::GameState).addComponent<GameManager>();
    world.createObject(FlowObjects::PolicyCheck).addComponent<PolicyManager>();

    FlowUI::menuBasics(world);
    SceneObject& c = FlowUI::canvas(world, "Canvas_Splash");
    FlowUI::text(world, c, "Title", "City Hero", {0.0f, 0.0f}, {900.0f, 100.0f}, 64);
}

}  // namespace ch
