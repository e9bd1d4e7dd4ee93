#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class Collider;
class PlayerController;

/// The swing around a street pole: an airborne hero that touches a prop tagged "StreetProp" (through
/// `WebTouch`) is held on it for a short swing with the controller off, then thrown on with the
/// controller's extra jump and a brief high speed.
///
/// Choices of ours:
/// - The release latch starts as done, so a hero that never swung is not thrown at its first frame.
/// - A long swing (a slow frame) switches the pole's collider off so the hero is not caught on it; the
///   release switches it back on, or that pole could never start a swing again.
class PropSwingMechanics : public Component {
    CH_COMPONENT(PropSwingMechanics)
  public:
    static constexpr float kPlayAnim = 0.3f;           // s of snapping and animation per swing
    static constexpr float kPropTime = 0.3f;           // s after a swing before the next can start
    static constexpr float kWebInputTime = 0.4f;       // s after a swing before the web key counts again
    static constexpr float kSwingGravity = 10.0f;      // m/s^2 on the pole and shortly after
    static constexpr float kDefaultGravity = 20.0f;    // m/s^2
    static constexpr float kTemporaryGravity = 0.5f;   // s of the low gravity after a swing
    static constexpr float kCollideOffTime = 0.3f;     // s of swing before the pole's collider goes off
    static constexpr float kSwingTime = 0.2f;          // s on the pole
    static constexpr float kLetGoTime = 0.1f;          // s of the let-go speed
    static constexpr float kLetGoSpeed = 37.0f;        // m/s forward, side and back after the release
    static constexpr float kRopeFallSpeedStep = 2.0f;  // m/s more of the web swing's speed per swing
    static constexpr float kRopeSpeedStep = 4.0f;      // N s per s more of the rope's push per swing

    Ref<SceneObject> Player_Camera;
    bool Prop_Swinging = false;
    Ref<SceneObject> Web_Touch;  // carries `WebTouch`
    float Play_Anim = kPlayAnim;
    float Prop_Time = 0.0f;
    bool Set_Prop_Swing_Off = true;
    float Web_Input_Time = 0.0f;
    bool Set_Web_Input = false;
    float Temporary_Gravity_Time = 0.0f;
    bool Set_Default_Gravity = false;
    float Collide_Off_Time = kCollideOffTime;
    Ref<SceneObject> Prop_Left_Detect;  // carry `StreetPropDetector`
    Ref<SceneObject> Prop_Right_Detect;
    float Swing_Time = kSwingTime;
    bool Add_Swing_Force = false;
    bool Swung = false;  // a pole swing happened since the last touchdown or web swing
    float Setting_Let_Go_Force = 0.0f;

    void onFrame() override;

  private:
    void swing(PlayerController* controller, SceneObject* prop);
    void notSwinging(PlayerController* controller);
    void setHeld(PlayerController* controller, bool held);

    Ref<Collider> switchedOffProp_;  // the pole whose collider this swing switched off
};

}  // namespace ch
