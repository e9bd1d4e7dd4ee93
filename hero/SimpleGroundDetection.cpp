#include "hero/SimpleGroundDetection.h"

#include "hero/SensorContact.h"

namespace ch {

namespace {
bool groundLayer(const Collider& other) {
    using namespace SensorContact;
    return onLayer(other, "Default") || onLayer(other, "Building") || onLayer(other, "Vehicle");
}
}  // namespace

void SimpleGroundDetection::onTriggerStay(Collider& other) {
    if (groundLayer(other)) isGrounded = true;
}

void SimpleGroundDetection::onTriggerLeave(Collider& other) {
    if (groundLayer(other)) isGrounded = false;
}

}  // namespace ch
