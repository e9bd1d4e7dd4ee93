#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The hero's ground sensor: its `isGrounded` is the hero's grounded state for every ability, the
/// minimap, the pedestrians, the city culling and the enemies. With `secondaryDetection` on it also
/// counts pedestrians and enemies ("NPC") as ground and pushes the hero back off them.
class GroundDetection : public Component {
    CH_COMPONENT(GroundDetection)
  public:
    Ref<SceneObject> playerController;  // the hero root
    bool isGrounded = false;
    float movePlayerFromEnemy = 0.0f;  // s of push-off left
    bool secondaryDetection = false;

    /// The one read of a ground sensor by the components that reference its object: ground only when
    /// the sensor is there and reports it, air only when it is there and does not (without a sensor
    /// nobody can tell).
    static bool reportsGround(const SceneObject* sensor) {
        const GroundDetection* g = sensor ? sensor->getComponent<GroundDetection>() : nullptr;
        return g && g->isGrounded;
    }
    static bool reportsAir(const SceneObject* sensor) {
        const GroundDetection* g = sensor ? sensor->getComponent<GroundDetection>() : nullptr;
        return g && !g->isGrounded;
    }

    void onTriggerStay(Collider& other) override;
    void onTriggerLeave(Collider& other) override;
    void onFrame() override;
};

}  // namespace ch
