#include "content/Scenes.h"

#include "content/GameScene.h"
#include "content/Layers.h"
#include "content/MenuScenes.h"
#include "content/StartupScene.h"
#include "platform/core/World.h"

namespace ch {

void registerContent(World& world) {
    // Layer names first: sensors look layers up by name in every scene.
    Layers::registerNames(world.physics());
    world.registerScene(kStartupScene, buildStartupScene);
    world.registerScene(SceneNames::PolicyInfo, buildPolicyInfoScene);
    world.registerScene(SceneNames::Intro, buildIntroScene);
    world.registerScene(SceneNames::MainMenu, buildMainMenuScene);
    world.registerScene(kGameScene, buildGameScene);
}

}  // namespace ch
