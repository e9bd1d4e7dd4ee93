/*
 * Follows the hero's `WebMechanics` to its ground sensor and that sensor's `CarDetection`; a gap
 * anywhere counts as no car. The parent is set when it differs, and a missing target leaves it
 * alone.
 */
#include "hero/CameraConnector.h"

#include "hero/WebMechanics.h"
#include "world/CarDetection.h"

namespace ch {

void CameraConnector::onFrame() {
    const SceneObject* hero = playerController.get();
    const auto* web = hero ? hero->getComponent<WebMechanics>() : nullptr;
    const SceneObject* sensor = web ? web->Secondary_Ground_Detector.get() : nullptr;
    const auto* car = sensor ? sensor->getComponent<CarDetection>() : nullptr;
    SceneObject* parent = car && car->Car_Found ? Player_Follow_Pos.get() : Player_Manage.get();
    if (parent && transform().parent() != &parent->transform()) transform().setParent(&parent->transform());
}

}  // namespace ch
