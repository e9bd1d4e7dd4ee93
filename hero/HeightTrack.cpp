/*
 * Samples the object's height once per frame for others to read.
 */
#include "hero/HeightTrack.h"

#include "platform/core/SceneObject.h"

namespace ch {

void HeightTrack::onFrame() {
    Current_Height = transform().position().y;
}

}  // namespace ch
