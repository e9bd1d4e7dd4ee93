#include "hero/WallDetection.h"

#include "hero/SensorContact.h"

namespace ch {

namespace {
constexpr float kHold = 0.6f;  // s
constexpr int kDefaultLayer = 0;
constexpr int kNearBuildingLayer = 8;  // a building while its detailed mesh collider is on
}  // namespace

void WallDetection::onTriggerStay(Collider& other) {
    if (SensorContact::onLayerNumber(other, kDefaultLayer) ||
        SensorContact::onLayerNumber(other, kNearBuildingLayer))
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
