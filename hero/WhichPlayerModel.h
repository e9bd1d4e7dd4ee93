#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// On the playable models' parent: keeps the hips of the active model named "mixamorig:Hips" and,
/// after a short start-up delay, those of the others "mixamorig:Hips1", so that the hero's animator
/// binds only to the active model. Models switched off are told to rebind when they come back.
class WhichPlayerModel : public Component {
    CH_COMPONENT(WhichPlayerModel)
  public:
    static constexpr float kRefreshAnimator = 0.3f;  /// s the hero's animator stays off to rebind
    static constexpr float kAvatarTime = 0.05f;      /// s a model coming back leaves the avatar empty

    int whichPlayable = 0;  // element of `Player_Models` switched on
    std::vector<Ref<SceneObject>> Player_Models;
    Ref<SceneObject> gameManager;
    Ref<SceneObject> Current_Player_Model;    // the active child
    float Bone_Change_Time = 0.3f;            // s, start-up delay; shrinks once per child visited
    Ref<SceneObject> Hip_Bone_Found;          // transform
    Ref<SceneObject> Activated_Player_Model;  // the model registered as active

    void onFrame() override;
};

}  // namespace ch
