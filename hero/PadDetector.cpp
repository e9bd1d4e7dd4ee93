/*
 * Copies the look pad's pressed state from the input each frame.
 */
#include "hero/PadDetector.h"

#include "platform/core/World.h"

namespace ch {

void PadDetector::onFrame() {
    touchingPad = world().input().lookPadPressed();
}

}  // namespace ch
