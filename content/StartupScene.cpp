#include "content/StartupScene.h"

#include "contract/ObjectNames.h"
#include "contract/Tags.h"
#include "game_state/GameManager.h"
#include "platform/core/World.h"

namespace ch {

void buildStartupScene(World& world) {
    // The game state takes its persistent name on its first frame.
    world.createObject(ObjectNames::GameState).addComponent<GameManager>();

    SceneObject& ground = world.createObject("Ground");
    ground.transform().setLocalScale({200.0f, 1.0f, 200.0f});
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});

    SceneObject& light = world.createObject("Sun");
    light.transform().setRotation(Quaternion::Euler(50.0f, -30.0f, 0.0f));

    SceneObject& camera = world.createObject("MainCamera");
    camera.setTag(Tags::MainCamera);
    camera.transform().setPosition({0.0f, 3.0f, -8.0f});
    camera.transform().lookAt({0.0f, 1.0f, 0.0f});
}

}  // namespace ch
