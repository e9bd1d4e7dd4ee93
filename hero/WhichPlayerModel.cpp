/*
 * Walks the child models every frame, records the active one and renames hips bones to match. Only
 * after the walk is the chosen model switched on, so the walk sees a newly chosen model as active
 * in the next frame.
 */
#include "hero/WhichPlayerModel.h"

#include <string>

#include "contract/BoneNames.h"
#include "contract/ObjectNames.h"
#include "hero/ObjectSwitch.h"
#include "hero/PlayerModel.h"
#include "platform/core/World.h"

namespace ch {

namespace {

/// The model's hips bone under that name: below its "Armature" when it has one.
Transform* hipsOf(const Transform& model, const char* name) {
    const Transform* base = model.find(Bones::Armature);
    return (base ? *base : model).find(name);
}

}  // namespace

void WhichPlayerModel::onFrame() {
    const float dt = world().deltaTime();
    // A copy: renaming does not change the children, but a model may be removed meanwhile.
    const std::vector<Transform*> children = transform().children();
    for (Transform* c : children) {
        SceneObject& model = c->object();
        auto* playerModel = model.getComponent<PlayerModel>();
        if (model.activeSelf()) {
            Current_Player_Model = &model;
            if (Transform* hips = hipsOf(*c, Bones::HipsInactive)) {
                hips->object().setName(Bones::Hips);
                Hip_Bone_Found = &hips->object();
            }
        } else if (playerModel) {
            playerModel->Set_Avatar = false;
            playerModel->Enable_Animator = false;
            playerModel->Refresh_Animator = kRefreshAnimator;
        }
        // All children share this timer: with four of them and frames of 0.02 s it loses 0.08 s a
        // frame, so 0.3 s lasts about four frames.
        if (Bone_Change_Time > 0.0f) {
            Bone_Change_Time -= dt;
        } else if (Current_Player_Model.get() != &model) {
            if (Transform* hips = hipsOf(*c, Bones::Hips)) hips->object().setName(Bones::HipsInactive);
            if (playerModel) {
                playerModel->Avatar_Time = kAvatarTime;
                playerModel->Set_As_Current = false;
            }
        }
    }
    // The frame that looks the manager up returns either way, so a model is switched on in the
    // next frame at the earliest.
    if (!gameManager.get()) {
        gameManager = world().find(ObjectNames::GameManager);
        return;
    }
    // An index out of range switches nothing on, and no model is switched off here.
    if (whichPlayable >= 0 && whichPlayable < static_cast<int>(Player_Models.size()))
        setActive(Player_Models[static_cast<size_t>(whichPlayable)], true);
}

}  // namespace ch
