/*
 * Turns the viewer's object from a single angle, which is applied at the start of a frame and
 * updated after, so a change shows one frame later. `resettingRot` is true while the viewer is
 * closed or has no detector.
 */
#include "game_state/SuitCamera.h"

#include <cmath>

#include "contract/InputNames.h"
#include "game_state/ViewerCanvasDetect.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Quaternion.h"

namespace ch {

void SuitCamera::onFrame() {
    World& w = world();
    if (std::isfinite(yAxis)) transform().setRotation(Quaternion::Euler({0.0f, yAxis, 0.0f}));
    if (!resettingRot) {
        const float drag = w.input().getAxis(InputAxes::MouseX);
        if (drag == 0.0f) {
            beginRotateTime -= w.deltaTime();
            if (beginRotateTime <= 0.0f) yAxis += kIdleTurnRate * w.deltaTime();
        } else {
            beginRotateTime = kIdleBeforeTurn;
            yAxis += kDragTurn * drag;
        }
        resetRot = false;
    } else if (!resetRot) {
        // Runs once per closing; `resetRot` blocks it until an open frame clears it.
        yAxis = 0.0f;
        beginRotateTime = kIdleBeforeTurn;
        resetRot = true;
    }
    const ViewerCanvasDetect* d = viewerDetectScript.get();
    resettingRot = !(d && d->viewerCanvasActive);
}

}  // namespace ch
