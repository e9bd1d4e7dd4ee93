/*
 * Rewrites the reference each frame, so a detector assigned later still gets it.
 */
#include "game_state/SendViewerCanvas.h"

#include "game_state/ViewerCanvasDetect.h"

namespace ch {

void SendViewerCanvas::onFrame() {
    if (ViewerCanvasDetect* d = viewerDetectScript.get()) d->viewerCanvasFound = &object();
}

}  // namespace ch
