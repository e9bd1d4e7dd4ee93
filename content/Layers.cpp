/*
 * Pairs each layer number with its contract name in the given physics world, so a lookup by name
 * finds the same number that objects are put on. A layer added to the contract needs its own line
 * here.
 */
#include "content/Layers.h"

#include "platform/physics/PhysicsWorld.h"

namespace ch {

void Layers::registerNames(PhysicsWorld& physics) {
    physics.setLayerName(Default, LayerNames::Default);
    physics.setLayerName(TransparentFX, LayerNames::TransparentFX);
    physics.setLayerName(IgnoreProbes, LayerNames::IgnoreProbes);
    physics.setLayerName(Water, LayerNames::Water);
    physics.setLayerName(UI, LayerNames::UI);
    physics.setLayerName(NearBuilding, LayerNames::NearBuilding);
    physics.setLayerName(Building, LayerNames::Building);
    physics.setLayerName(Vehicle, LayerNames::Vehicle);
    physics.setLayerName(NPC, LayerNames::NPC);
    physics.setLayerName(Ragdoll, LayerNames::Ragdoll);
    physics.setLayerName(StreetProp, LayerNames::StreetProp);
}

}  // namespace ch
