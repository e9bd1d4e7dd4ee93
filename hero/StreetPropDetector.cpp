/*
 * Holds a flag while a street prop stays in the trigger; one leaving clears it until another's
 * next stay event.
 */
#include "hero/StreetPropDetector.h"

#include "contract/Tags.h"
#include "hero/SensorContact.h"

namespace ch {

void StreetPropDetector::onTriggerStay(Collider& other) {
    if (SensorContact::tagged(other, Tags::StreetProp)) Prop_Detected = true;
}

void StreetPropDetector::onTriggerLeave(Collider& other) {
    if (SensorContact::tagged(other, Tags::StreetProp)) Prop_Detected = false;
}

}  // namespace ch
