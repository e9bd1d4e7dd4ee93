#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// On "PlayerCamera": the camera's look with the hero's state (field of view, far clip, fog and the
/// rig's animation). For now only its fields: the side missions write `fightCam`; the rest comes with
/// the camera effects.
class DynamicCamera : public Component {
    CH_COMPONENT(DynamicCamera)
  public:
    bool hasSteps() const override { return false; }

    Ref<SceneObject> playerController;
    Ref<SceneObject> Secondary_Ground_Detector;
    bool Play_Camera_Default_Anim = false;
    bool Play_Camera_Air_Anim = false;
    bool Play_Camera_Web_Anim = false;
    float Target_FOV = 56.0f;  // degrees
    float Target_FOV_V = 0.0f;
    float Current_FOV = 56.0f;  // degrees
    bool Set_Ground_Clip = false;
    bool Set_Air_Clip = false;
    bool Set_Air_Clip_2 = false;
    Ref<SceneObject> City_Watch;
    /// The fight view of a running side mission.
    bool fightCam = false;
};

}  // namespace ch
