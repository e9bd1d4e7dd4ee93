#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// On the hero's camera ("PlayerCamera"): the view follows the hero's state. The field of view
/// eases toward 56 in a mission fight, 64 on the rope, 67 sprinting and 58 otherwise; the far clip
/// is 350 in the air and high on a roof, 199 on the street; fog comes on the first time the far view
/// does and stays on. The camera rig's own animator gets "Move", "Fight" and its ground, web and
/// air states.
class DynamicCamera : public Component {
    CH_COMPONENT(DynamicCamera)
  public:
    static constexpr float kFightFOV = 56.0f;      /// degrees
    static constexpr float kSwingFOV = 64.0f;      /// degrees
    static constexpr float kSprintFOV = 67.0f;     /// degrees
    static constexpr float kDefaultFOV = 58.0f;    /// degrees
    static constexpr float kFOVSmoothTime = 0.7f;  /// s
    static constexpr float kRoofHeight = 67.0f;    /// m above which the ground keeps the far view
    static constexpr float kFarClip = 350.0f;      /// m
    static constexpr float kNearClip = 199.0f;     /// m, the far clip on the street

    Ref<SceneObject> playerController;           // the hero root
    Ref<SceneObject> Secondary_Ground_Detector;  // the hero's ground sensor
    bool Play_Camera_Default_Anim = false;
    bool Play_Camera_Air_Anim = false;
    bool Play_Camera_Web_Anim = false;
    float Target_FOV = 56.0f;
    float Target_FOV_V = 0.0f;  // smoothing velocity, degrees per s
    float Current_FOV = 56.0f;
    bool Set_Ground_Clip = false;
    bool Set_Air_Clip = false;
    bool Set_Air_Clip_2 = false;
    Ref<SceneObject> City_Watch;  // not read
    bool fightCam = false;        // the mission fight view, set by the missions

    void onFrame() override;
    void onLateFrame() override;

  private:
    void clipAndFog(bool grounded, float height);
    void rigAnimation(bool grounded, bool swinging);
};

}  // namespace ch
