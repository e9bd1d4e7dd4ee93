/*
 * Mirrors `activeSelf()` of the referenced object; without the object the last value stays.
 */
#include "game_state/ViewerCanvasDetect.h"

namespace ch {

void ViewerCanvasDetect::onFrame() {
    if (const SceneObject* o = viewerCanvasFound.get()) viewerCanvasActive = o->activeSelf();
}

}  // namespace ch
