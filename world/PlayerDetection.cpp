/*
 * Turns trigger contacts with the tagged volume into a polled flag; each stay call sets it again
 * after a reader clears it.
 */
#include "world/PlayerDetection.h"

#include "contract/Tags.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace ch {

void PlayerDetection::onTriggerStay(Collider& other) {
    if (other.object().compareTag(Tags::PlayerDetect)) playerDetected = true;
}

void PlayerDetection::onTriggerLeave(Collider& other) {
    if (other.object().compareTag(Tags::PlayerDetect)) playerDetected = false;
}

}  // namespace ch
