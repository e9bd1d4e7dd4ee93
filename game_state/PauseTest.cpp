/*
 * Applies the time scale before reading the key, so a toggle takes effect on the next frame.
 */
#include "game_state/PauseTest.h"

#include "contract/InputNames.h"
#include "platform/core/World.h"

namespace ch {

void PauseTest::onFrame() {
    World& w = world();
    w.setTimeScale(Paused ? 0.0f : 1.0f);
    if (w.input().takeKeyDown(KeyCode::Escape)) Paused = !Paused;
}

}  // namespace ch
