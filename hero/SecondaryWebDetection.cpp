#include "hero/SecondaryWebDetection.h"

#include "hero/SensorContact.h"

namespace ch {

void SecondaryWebDetection::onTriggerStay(Collider& other) {
    if (SensorContact::tagged(other, "Vines")) Building_Detected = true;
}

void SecondaryWebDetection::onTriggerLeave(Collider& other) {
    if (SensorContact::tagged(other, "Vines")) Building_Detected = false;
}

}  // namespace ch
