#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The hero's fight facing, on a trigger object the hero carries. A criminal in the trigger opens a
/// short detection window; during it a ray straight ahead picks a live criminal, and while the hero
/// attacks it is turned (yaw only) to face that criminal. The movement controller's lock-on reads
/// `enemyFound` and `playerFighting`.
///
/// Choices of ours:
/// - A missing hero root or `FightMechanics` reads as not fighting; nothing turns.
/// - A criminal straight above or below the hero (no horizontal offset) leaves the yaw as it is.
class EnemyDetection : public Component {
    CH_COMPONENT(EnemyDetection)
  public:
    static constexpr float kRayLength = 5.0f;        // m of the forward probe
    static constexpr float kDetectionWindow = 0.6f;  // s the window stays open after a criminal

    bool playerFighting = false;        // the hero attacks this frame
    Ref<SceneObject> playerController;  // the hero root, with `FightMechanics`
    Ref<SceneObject> enemyFound;        // the live criminal being faced
    bool allowDetection = true;
    float allowingDetection = 0.0f;  // s left of the detection window

    void onTriggerStay(Collider& other) override;
    void onFrame() override;
};

}  // namespace ch
