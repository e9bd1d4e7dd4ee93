#include "content/HeroRigParts.h"
#include "hero/DragEnemyDetection.h"
#include "hero/WebDragMechanic.h"
#include "platform/core/SceneObject.h"

namespace ch::hero_rig {

// The dragged criminal is pulled to chest height a little ahead of the hero and put down at its feet.
void buildWebDrag(World& w, SceneObject& hero, const Sensors& sensors, WebDragMechanic& drag) {
    drag.secondaryGroundDetector = sensors.ground;
    if (sensors.drag) drag.dragEnemyDetector = sensors.drag->getComponent<DragEnemyDetection>();
    drag.dragSpot = &child(w, "DragSpot", hero, {0.0f, 1.2f, 1.6f});
    drag.dragSpotFloor = &child(w, "DragSpotFloor", hero, {0.0f, 0.3f, 1.6f});
}

}  // namespace ch::hero_rig
