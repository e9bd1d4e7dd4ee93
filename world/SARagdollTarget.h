#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ch {

class SceneObject;

/// On a ragdoll copy: while the web drag holds the pelvis (its body kinematic), the pelvis keeps its
/// rest rotation.
class SARagdollTarget : public Component {
    CH_COMPONENT(SARagdollTarget)
  public:
    Ref<SceneObject> initialPelvisContain;
    Ref<SceneObject> pelvis;
    Ref<SceneObject> initialPelvisRot;

    void onFrame() override;
};

}  // namespace ch
