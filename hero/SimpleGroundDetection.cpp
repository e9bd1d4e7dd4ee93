/*
 * Sets the flag on each stay event from a ground layer; one such collider leaving clears it until
 * another stays.
 */
#include "hero/SimpleGroundDetection.h"

#include "contract/Layers.h"
#include "hero/SensorContact.h"

namespace ch {

void SimpleGroundDetection::onTriggerStay(Collider& other) {
    if (SensorContact::onGroundLayer(other)) isGrounded = true;
}

void SimpleGroundDetection::onTriggerLeave(Collider& other) {
    if (SensorContact::onGroundLayer(other)) isGrounded = false;
}

}  // namespace ch
