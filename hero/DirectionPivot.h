#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"

namespace ch {

/// A pivot on the hero that, a moment into each climb, rolls against the yaw of its child
/// `Y_Direction`, which turns toward the stick's direction while the stick is pushed. Off the wall
/// it straightens once.
class DirectionPivot : public Component {
    CH_COMPONENT(DirectionPivot)
  public:
    static constexpr float kClimbDelay = 0.2f;  /// s into a climb before the pivot rolls
    static constexpr float kTurnRate = 10.0f;   /// per s, the slerp factor of the turn toward the stick

    float Climb_Time = 0.5f;       // s; 0.2 whenever the hero is not climbing
    Ref<SceneObject> Y_Direction;  // transform
    Ref<SceneObject> playerController;
    Vector3 movDir;
    float YAxis = 0.0f;  // not read
    bool Revert_Pivot = false;

    void onFrame() override;
};

}  // namespace ch
