#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace ch {

class SceneObject;

/// On a ragdoll copy: while the web drag holds the pelvis (its body kinematic), the pelvis keeps its
/// rest rotation. The drag turns `initialPelvisContain` toward the spot it pulls to, so a rest
/// rotation taken from it faces the body that way.
class SARagdollTarget : public Component {
    CH_COMPONENT(SARagdollTarget)
  public:
    Ref<SceneObject> initialPelvisContain;
    Ref<SceneObject> pelvis;
    Ref<SceneObject> initialPelvisRot;

    /// Turns `initialPelvisContain` to face `point` (no turn when it stands on the point).
    void aimAt(Vector3 point);

    void onFrame() override;
};

}  // namespace ch
