#include "hero/WebTouch.h"

#include "contract/Layers.h"
#include "contract/Tags.h"
#include "hero/GroundDetection.h"
#include "hero/SensorContact.h"
#include "platform/core/World.h"

namespace ch {

void WebTouch::onFrame() {
    if (touchTime > 0.0f) {
        Building_Detected = true;
        touchTime -= world().deltaTime();
    } else {
        Building_Detected = false;
    }
}

void WebTouch::onTriggerStay(Collider& other) {
    using namespace SensorContact;
    if (tagged(other, Tags::Climbable)) touchTime = kTouchHold;
    if (tagged(other, Tags::StreetProp)) {
        if (GroundDetection::reportsAir(Prop_Ground_Detector.get())) {
            Target_Prop = &other.object();
            Prop_Detected = true;
        }
    }
}

void WebTouch::onTriggerLeave(Collider& other) {
    using namespace SensorContact;
    if (onLayerNumber(other, Layers::Building) || onLayerNumber(other, Layers::NearBuilding))
        Building_Detected = false;
    if (tagged(other, Tags::StreetProp)) Prop_Detected = false;
}

}  // namespace ch
