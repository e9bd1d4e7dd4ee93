/*
 * Default-layer colliders without the Climbable tag set isGrounded on entering and clear it on
 * leaving; both events share one filter, so they agree on what counts.
 */
#include "hero/ThirdGroundDetection.h"

#include "contract/Layers.h"
#include "contract/Tags.h"
#include "hero/SensorContact.h"

namespace ch {

namespace {
bool counts(const Collider& other) {
    return !SensorContact::tagged(other, Tags::Climbable) &&
           SensorContact::onLayer(other, LayerNames::Default);
}
}  // namespace

void ThirdGroundDetection::onTriggerEnter(Collider& other) {
    if (counts(other)) isGrounded = true;
}

void ThirdGroundDetection::onTriggerLeave(Collider& other) {
    if (counts(other)) isGrounded = false;
}

}  // namespace ch
