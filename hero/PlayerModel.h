#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class Avatar;

/// On each playable model: while the model is active it finds its hands along the rig and the web
/// points under them, gives the hero's animator its avatar (after leaving it empty for
/// `Avatar_Time`) and the rope visual its web points, registers itself with the models' parent
/// (switching itself off when another is registered), and keeps the hero's animator off for
/// `Refresh_Animator` so that it binds the model's bones afresh.
///
/// `Model_Avatar` is the model's own humanoid mapping, which the scene gives each model.
class PlayerModel : public Component {
    CH_COMPONENT(PlayerModel)
  public:
    Ref<SceneObject> playerController;  // the hero root
    Ref<SceneObject> Left_Web_Mesh_Pos;
    Ref<SceneObject> Right_Web_Mesh_Pos;
    Ref<SceneObject> Left_Hand;  // transforms
    Ref<SceneObject> Right_Hand;
    Ref<SceneObject> Left_Grapple_Gun;
    Ref<SceneObject> Right_Grapple_Gun;
    bool Set_Avatar = false;
    bool Set_Left_Web = false;
    bool Set_Right_Web = false;
    float Change_Timer = 0.0f;  // not read
    bool Left_Hand_Found = false;
    bool Right_Hand_Found = false;
    float Avatar_Time = 0.1f;  // s the hero's avatar stays empty before this model's is applied
    bool Set_As_Current = false;
    float Refresh_Animator = 0.0f;  // s the hero's animator stays off to rebind
    bool Enable_Animator = false;
    std::shared_ptr<const Avatar> Model_Avatar;

    void onFrame() override;

  private:
    void findHands();
    void findWebPoints();
    void applyAvatar(float dt);
    void registerModel();
    void refreshAnimator(float dt);
};

}  // namespace ch
