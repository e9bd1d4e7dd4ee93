/*
 * Tests the time before subtracting, so any positive `bloodTime` shows for at least one frame.
 */
#include "hero/BloodFX.h"

#include "hero/ObjectSwitch.h"
#include "platform/core/World.h"

namespace ch {

void BloodFX::onFrame() {
    const bool show = bloodTime > 0.0f;
    if (show) bloodTime -= world().deltaTime();
    setActive(bloodObject, show);
}

}  // namespace ch
