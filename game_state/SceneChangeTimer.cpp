/*
 * Tests before counting down, so a timer at exactly 0 waits one more frame.
 */
#include "game_state/SceneChangeTimer.h"

#include "platform/core/World.h"

namespace ch {

void SceneChangeTimer::onFrame() {
    if (Timer < 0.0f)
        world().loadScene(Target_Scene);
    else
        Timer -= world().deltaTime();
}

}  // namespace ch
