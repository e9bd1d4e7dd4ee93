/*
 * Connects the character model it sits on to the hero: hands, web points, avatar and animator. The
 * steps build on each other, as the web points are searched below the hands and passed to the rope
 * when the avatar is applied. Flags make each step run once, so frames after the setup do little.
 * Registration with the parent and the animator refresh don't wait for the hands.
 */
#include "hero/PlayerModel.h"

#include <string>

#include "contract/BoneNames.h"
#include "hero/BuildingDetection.h"
#include "hero/WebMechanics.h"
#include "hero/WhichPlayerModel.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"

namespace ch {

namespace {

/// The hand at the end of the arm chain of one side, looked up from the model along the rig.
SceneObject* handOf(const Transform& model, bool left) {
    const std::string side = left ? "Left" : "Right";
    const std::string path = std::string(Bones::Hips) + "/" + Bones::Spine + "/" + Bones::Spine1 + "/" +
                             Bones::Spine2 + "/mixamorig:" + side + "Shoulder/mixamorig:" + side +
                             "Arm/mixamorig:" + side + "ForeArm/mixamorig:" + side + "Hand";
    // A model without the armature node is searched from its own root with the same path.
    const Transform* armature = model.find(Bones::Armature);
    Transform* hand = (armature ? *armature : model).find(path);
    return hand ? &hand->object() : nullptr;
}

// Gives null for an empty reference as well as for a hero without an animator, so callers need a
// single check.
Animator* heroAnimator(const Ref<SceneObject>& hero) {
    SceneObject* h = hero.get();
    return h ? h->getComponent<Animator>() : nullptr;
}

}  // namespace

void PlayerModel::onFrame() {
    const float dt = world().deltaTime();
    findHands();
    // Until both hands are found, neither the avatar nor its countdown is touched.
    if (Left_Hand_Found && Right_Hand_Found) {
        findWebPoints();
        applyAvatar(dt);
    }
    registerModel();
    refreshAnimator(dt);
}

// A hand counts as found once the object at the path has the expected name. Until then the lookup
// is repeated each frame, separately for each side.
void PlayerModel::findHands() {
    if (!Left_Hand_Found) {
        SceneObject* hand = handOf(transform(), true);
        Left_Hand = hand;
        Left_Hand_Found = hand && hand->name() == Bones::LeftHand;
    }
    if (!Right_Hand_Found) {
        SceneObject* hand = handOf(transform(), false);
        Right_Hand = hand;
        Right_Hand_Found = hand && hand->name() == Bones::RightHand;
    }
}

// Tried once per side, whatever the result. The second lookup starts from the first one's result,
// so a missing grapple object leaves the web point empty too.
void PlayerModel::findWebPoints() {
    auto find = [](const Ref<SceneObject>& under, const char* name) -> SceneObject* {
        const SceneObject* o = under.get();
        Transform* t = o ? o->transform().find(name) : nullptr;
        return t ? &t->object() : nullptr;
    };
    if (!Set_Left_Web) {
        Left_Grapple_Gun = find(Left_Hand, Bones::LeftGrapple);
        Left_Web_Mesh_Pos = find(Left_Grapple_Gun, Bones::LeftWebPoint);
        Set_Left_Web = true;
    }
    if (!Set_Right_Web) {
        Right_Grapple_Gun = find(Right_Hand, Bones::RightGrapple);
        Right_Web_Mesh_Pos = find(Right_Grapple_Gun, Bones::RightWebPoint);
        Set_Right_Web = true;
    }
}

void PlayerModel::applyAvatar(float dt) {
    Animator* animator = heroAnimator(playerController);
    // While the countdown runs the animator is kept without an avatar; the model's own is set on
    // the first frame after it.
    if (Avatar_Time > 0.0f) {
        if (animator && animator->avatar()) animator->setAvatar(nullptr);
        Avatar_Time -= dt;
        return;
    }
    if (Set_Avatar) return;
    // Set before the lookups, so a missing animator or rope is not tried again on later frames.
    Set_Avatar = true;
    if (animator) animator->setAvatar(Model_Avatar);
    const SceneObject* hero = playerController.get();
    const auto* web = hero ? hero->getComponent<WebMechanics>() : nullptr;
    const SceneObject* pivot = web ? web->Rope_Pivot.get() : nullptr;
    if (auto* rope = pivot ? pivot->getComponent<BuildingDetection>() : nullptr) {
        // A model without a web point keeps the one in use.
        if (Left_Web_Mesh_Pos) rope->Left_Web_Mesh_Pos = Left_Web_Mesh_Pos;
        if (Right_Web_Mesh_Pos) rope->Right_Web_Mesh_Pos = Right_Web_Mesh_Pos;
    }
}

void PlayerModel::registerModel() {
    const Transform* parent = transform().parent();
    auto* models = parent ? parent->object().getComponent<WhichPlayerModel>() : nullptr;
    if (!models) return;
    // The newest model wins. When model B is switched on beside A, B enters itself with the
    // parent, and A finds B there on its next frame and switches itself off.
    if (!Set_As_Current) {
        models->Activated_Player_Model = &object();
        Set_As_Current = true;
    } else if (models->Activated_Player_Model.get() != &object()) {
        object().setActive(false);
    }
}

void PlayerModel::refreshAnimator(float dt) {
    Animator* animator = heroAnimator(playerController);
    // Holds the hero's animator off while the countdown runs, then switches it on once.
    // Enable_Animator marks that as done, so an animator disabled elsewhere afterwards isn't
    // forced back on.
    if (Refresh_Animator > 0.0f) {
        if (animator) animator->setEnabled(false);
        Refresh_Animator -= dt;
        Enable_Animator = false;
    } else if (!Enable_Animator) {
        if (animator) animator->setEnabled(true);
        Enable_Animator = true;
    }
}

}  // namespace ch
