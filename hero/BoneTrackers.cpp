/*
 * Copies the bones' poses to the trackers first and then places the pivots from those trackers, so
 * a pivot gets this frame's limb position and not the last one's. The pivots are handled even when
 * bones are missing; they then follow trackers that did not move.
 */
#include "hero/BoneTrackers.h"

#include "platform/anim/Animator.h"
#include "platform/present/ParticleEffect.h"

namespace ch {

namespace {

// `bone` must not be null; the caller has checked it. The tracker keeps its own rotation.
void follow(const Ref<SceneObject>& tracker, const Transform* bone) {
    if (SceneObject* t = tracker.get()) t->transform().setPosition(bone->position());
}

}  // namespace

void BoneTrackers::onLateFrame() {
    if (const Animator* animator = playerController.get()) {
        const Transform* leftHand = animator->getBoneTransform(HumanBone::LeftHand);
        const Transform* rightHand = animator->getBoneTransform(HumanBone::RightHand);
        const Transform* leftFoot = animator->getBoneTransform(HumanBone::LeftFoot);
        const Transform* rightFoot = animator->getBoneTransform(HumanBone::RightFoot);
        const Transform* chest = animator->getBoneTransform(HumanBone::UpperChest);
        // One missing bone holds back all the trackers, so they do not mix new and old poses.
        if (leftHand && rightHand && leftFoot && rightFoot && chest) {
            follow(Left_Hand_Bone, leftHand);
            follow(Right_Hand_Bone, rightHand);
            follow(Left_Foot_Bone, leftFoot);
            follow(Right_Foot_Bone, rightFoot);
            if (SceneObject* t = upperChestBone.get())
                t->transform().setPositionAndRotation(chest->position(), chest->rotation());
        }
    }
    placePivot(Left_Hand_Skill_Pivot, Left_Hand_Bone, Left_Hand_Skill_Attack);
    placePivot(Right_Hand_Skill_Pivot, Right_Hand_Bone, Right_Hand_Skill_Attack);
    placePivot(Left_Foot_Skill_Pivot, Left_Foot_Bone, Left_Foot_Skill_Attack);
    placePivot(Right_Foot_Skill_Pivot, Right_Foot_Bone, Right_Foot_Skill_Attack);
}

void BoneTrackers::placePivot(const Ref<SceneObject>& pivot, const Ref<SceneObject>& tracker,
                              const Ref<ParticleEffect>& effect) {
    SceneObject* p = pivot.get();
    if (!p) return;
    const ParticleEffect* fx = effect.get();
    // While the effect plays, the pivot's position is not written. A missing effect counts as not
    // playing, so its pivot rides the tracker.
    if (fx && fx->isPlaying()) {
        if (p->transform().parent() != &transform()) p->transform().setParent(&transform());
        return;
    }
    SceneObject* t = tracker.get();
    if (!t) return;
    if (p->transform().parent() != &t->transform()) p->transform().setParent(&t->transform());
    p->transform().setPosition(t->transform().position());
}

}  // namespace ch
