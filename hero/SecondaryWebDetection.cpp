/*
 * Holds a flag while a climbable collider stays in the trigger; one leaving clears it until
 * another's next stay event.
 */
#include "hero/SecondaryWebDetection.h"

#include "contract/Tags.h"
#include "hero/SensorContact.h"

namespace ch {

void SecondaryWebDetection::onTriggerStay(Collider& other) {
    if (SensorContact::tagged(other, Tags::Climbable)) Building_Detected = true;
}

void SecondaryWebDetection::onTriggerLeave(Collider& other) {
    if (SensorContact::tagged(other, Tags::Climbable)) Building_Detected = false;
}

}  // namespace ch
