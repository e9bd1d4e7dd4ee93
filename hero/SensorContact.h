#pragma once

#include <string_view>

#include "contract/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace ch {

/// Tests the hero's trigger sensors make on the collider in contact. Layers are looked up by name at
/// every test, so a scene may renumber them.
namespace SensorContact {

inline bool onLayer(const Collider& other, std::string_view layerName) {
    int layer = other.world().physics().nameToLayer(layerName);
    return layer >= 0 && other.object().layer() == layer;
}
inline bool onLayerNumber(const Collider& other, int layer) {
    return other.object().layer() == layer;
}
/// What the ground sensors stand on: the street, the buildings and the cars.
inline bool onGroundLayer(const Collider& other) {
    return onLayer(other, LayerNames::Default) || onLayer(other, LayerNames::Building) ||
           onLayer(other, LayerNames::Vehicle);
}
inline bool tagged(const Collider& other, std::string_view tag) {
    return other.object().compareTag(tag);
}

}  // namespace SensorContact
}  // namespace ch
