#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class Animator;
class ParticleEffect;

/// Keeps the strike effects on the hands and feet: late in each frame its trackers take the humanoid
/// bones' poses, and each limb's effect pivot rides its tracker, except while that limb's effect plays:
/// then the pivot hangs under this object, so a playing effect stays where it started.
///
/// Without all five bones (a rig that is not humanoid yet) the trackers stay where they are.
class BoneTrackers : public Component {
    CH_COMPONENT(BoneTrackers)
  public:
    Ref<Animator> playerController;  // the hero's animator
    Ref<SceneObject> Left_Hand_Bone, Right_Hand_Bone, Left_Foot_Bone, Right_Foot_Bone;
    Ref<SceneObject> Left_Hand_Skill_Pivot, Right_Hand_Skill_Pivot, Left_Foot_Skill_Pivot,
        Right_Foot_Skill_Pivot;
    Ref<ParticleEffect> Left_Hand_Skill_Attack, Right_Hand_Skill_Attack, Left_Foot_Skill_Attack,
        Right_Foot_Skill_Attack, Sword_Skill_Attack;
    Ref<SceneObject> upperChestBone;

    void onLateFrame() override;

  private:
    void placePivot(const Ref<SceneObject>& pivot, const Ref<SceneObject>& tracker,
                    const Ref<ParticleEffect>& effect);
};

}  // namespace ch
