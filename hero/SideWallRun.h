#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class Animator;
class PlayerController;

/// The run sideways along a building: airborne, with the stick pushed and a climbable building beside
/// the hero, it plays a side-run clip, stops the fall and lets "Jump" ask for the controller's extra
/// jump. After a run one more extra jump ("DoubleJump") is available 0.7 s on, until it is used or
/// the hero touches a wall. It also restores the falling cap of 40 (and plays "Falling") on touching a
/// wall, on touchdown and on letting the stick go in the air.
class SideWallRun : public Component {
    CH_COMPONENT(SideWallRun)
  public:
    static constexpr float kExtraJumpDelay = 0.7f;  // s from a run until its extra jump can be used
    static constexpr float kFallingCap = 40.0f;     // m/s falling at most off the wall

    Ref<SceneObject> Left_Side_Detector;  // carry `SideDetector`
    Ref<SceneObject> Right_Side_Detector;
    bool Set_Initial_Fall_Speed = false;
    bool Set_Initial_Fall_Speed_2 = true;
    bool Set_Initial_Fall_Speed_3 = true;
    bool Play_Fall_Anim = true;
    bool Allow_Extra_Jump = false;
    float Allow_Extra_Jump_Input = kExtraJumpDelay;
    bool Allow_Fall_Anim = true;
    bool allowFallSpeed = true;
    Ref<SceneObject> Side_Run_Pivot;
    Ref<SceneObject> Side_Run_Initial;
    Ref<SceneObject> Side_Run_Left;
    Ref<SceneObject> Side_Run_Right;
    bool Set_Side_Run_Left = false;
    bool Set_Side_Run_Right = false;
    bool Set_Side_Run_Initial = false;

    void onFrame() override;

  private:
    void airborne(PlayerController* controller, Animator* animator);
    void run(PlayerController* controller, Animator* animator, bool left);
    void extraJump(PlayerController* controller, Animator* animator);
    void fallReset(PlayerController* controller, Animator* animator);
    void movePivotTo(const Ref<SceneObject>& point);
};

}  // namespace ch
