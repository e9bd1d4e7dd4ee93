#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The web drag's target sensor: the most recent live criminal to enter is the target, the one
/// before it is kept as `oldEnemyDetected`. A target that dies, or leaves the sensor, is let go.
class DragEnemyDetection : public Component {
    CH_COMPONENT(DragEnemyDetection)
  public:
    Ref<SceneObject> enemyDetected;
    Ref<SceneObject> oldEnemyDetected;
    bool resetEnemy = false;

    void onTriggerEnter(Collider& other) override;
    void onTriggerLeave(Collider& other) override;
    void onFrame() override;
};

}  // namespace ch
