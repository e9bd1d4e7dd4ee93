#include "content/Scenes.h"

#include "content/Layers.h"
#include "content/StartupScene.h"
#include "platform/core/World.h"

namespace ch {

void registerContent(World& world) {
    world.registerScene(kStartupScene, buildStartupScene);
}

}  // namespace ch
