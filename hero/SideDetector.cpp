/*
 * Tests the mesh on entry only, so switching it on later does not set the flag, while a climbable
 * collider leaving clears it whatever its mesh state.
 */
#include "hero/SideDetector.h"

#include "contract/Tags.h"
#include "hero/SensorContact.h"
#include "platform/physics/MeshCollider.h"

namespace ch {

void SideDetector::onTriggerEnter(Collider& other) {
    if (!SensorContact::tagged(other, Tags::Climbable)) return;
    const auto* mesh = other.object().getComponent<MeshCollider>();
    if (!mesh || mesh->enabled()) Building_Detected = true;
}

void SideDetector::onTriggerLeave(Collider& other) {
    if (SensorContact::tagged(other, Tags::Climbable)) Building_Detected = false;
}

}  // namespace ch
