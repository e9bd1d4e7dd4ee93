#include "content/Layers.h"

#include "platform/physics/PhysicsWorld.h"

namespace ch {

void Layers::registerNames(PhysicsWorld& physics) {
    physics.setLayerName(Default, "Default");
    physics.setLayerName(TransparentFX, "TransparentFX");
    physics.setLayerName(IgnoreProbes, "Ignore Raycast");
    physics.setLayerName(Water, "Water");
    physics.setLayerName(UI, "UI");
    physics.setLayerName(NearBuilding, "NearBuilding");
    physics.setLayerName(Building, "Building");
    physics.setLayerName(Vehicle, "Vehicle");
    physics.setLayerName(NPC, "NPC");
    physics.setLayerName(Ragdoll, "Ragdoll");
}

}  // namespace ch
