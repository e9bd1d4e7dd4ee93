#include "hero/SimpleGroundDetection.h"

#include "contract/Layers.h"
#include "hero/SensorContact.h"

namespace ch {

namespace {
bool groundLayer(const Collider& other) {
    using namespace SensorContact;
    return onLayer(other, LayerNames::Default) || onLayer(other, LayerNames::Building) ||
           onLayer(other, LayerNames::Vehicle);
}
}  // namespace

void SimpleGroundDetection::onTriggerStay(Collider& other) {
    if (groundLayer(other)) isGrounded = true;
}

void SimpleGroundDetection::onTriggerLeave(Collider& other) {
    if (groundLayer(other)) isGrounded = false;
}

}  // namespace ch
