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
        // Only a touch in the air counts: a pole touched in the air and still touched after the
        // landing must not start a swing on the ground.
        Prop_Detected = GroundDetection::reportsAir(Prop_Ground_Detector.get());
        if (Prop_Detected) Target_Prop = &other.object();
    }
}

void WebTouch::onTriggerLeave(Collider& other) {
    using namespace SensorContact;
    if (onLayerNumber(other, Layers::Building) || onLayerNumber(other, Layers::NearBuilding))
        Building_Detected = false;
    if (tagged(other, Tags::StreetProp)) Prop_Detected = false;
}

}  // namespace ch
