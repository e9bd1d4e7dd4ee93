#include "hero/SideDetector.h"

#include "hero/SensorContact.h"
#include "platform/physics/MeshCollider.h"

namespace ch {

void SideDetector::onTriggerEnter(Collider& other) {
    if (!SensorContact::tagged(other, "Vines")) return;
    auto* mesh = other.object().getComponent<MeshCollider>();
    if (mesh && mesh->enabled()) Building_Detected = true;
}

void SideDetector::onTriggerLeave(Collider& other) {
    if (SensorContact::tagged(other, "Vines")) Building_Detected = false;
}

}  // namespace ch
