/*
 * Contacts on either layer refill a timer that onFrame drains; touchingWall is written only in
 * onFrame, so a contact shows when that next runs.
 */
#include "hero/WallDetection.h"

#include "contract/Layers.h"
#include "hero/SensorContact.h"

namespace ch {

namespace {
constexpr float kHold = 0.6f;  // s
}  // namespace

void WallDetection::onTriggerStay(Collider& other) {
    if (SensorContact::onLayerNumber(other, Layers::Default) ||
        SensorContact::onLayerNumber(other, Layers::NearBuilding))
        wallTouchTime = kHold;
}

void WallDetection::onFrame() {
    if (wallTouchTime > 0.0f) {
        touchingWall = true;
        wallTouchTime -= world().deltaTime();
    } else {
        touchingWall = false;
    }
}

}  // namespace ch
