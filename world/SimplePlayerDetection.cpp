/*
 * Sets a flag on entry only, so once a reader clears it, it stays false until the volume enters
 * the trigger again.
 */
#include "world/SimplePlayerDetection.h"

#include "contract/Tags.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace ch {

void SimplePlayerDetection::onTriggerEnter(Collider& other) {
    if (other.object().compareTag(Tags::PlayerDetect)) Player_Detected = true;
}

void SimplePlayerDetection::onTriggerLeave(Collider& other) {
    if (other.object().compareTag(Tags::PlayerDetect)) Player_Detected = false;
}

}  // namespace ch
