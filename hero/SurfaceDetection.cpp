/*
 * Climbable contacts refill a 0.2 s timer that onFrame drains; Surface_Detected drops on the first
 * frame that finds it used up.
 */
#include "hero/SurfaceDetection.h"

#include "contract/Tags.h"
#include "hero/SensorContact.h"

namespace ch {

namespace {
constexpr float kHold = 0.2f;  // s
}

void SurfaceDetection::onTriggerStay(Collider& other) {
    if (!SensorContact::tagged(other, Tags::Climbable)) return;
    surfaceTime = kHold;
    Surface_Detected = true;
}

void SurfaceDetection::onFrame() {
    if (surfaceTime > 0.0f)
        surfaceTime -= world().deltaTime();
    else
        Surface_Detected = false;
}

}  // namespace ch
