#pragma once

#include <vector>

#include "viewer/ShapeDraw.h"

namespace ch {

class SceneObject;

/// How an object with a renderer looks: the shapes of its colliders, as the physics sizes them from
/// the object's scale. Solid colliders that are switched on are drawn; an object with none of those
/// shows its first collider (a trigger pickup, a building whose collider is off). An object without
/// a collider has nothing to draw.
class ColliderShapes {
  public:
    static void collect(const SceneObject& object, std::vector<ShapeDraw>& out);
};

}  // namespace ch
