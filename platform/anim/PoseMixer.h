#pragma once

#include <unordered_map>
#include <vector>

#include "platform/anim/ClipPose.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class AnimatorController;
class Transform;

/// Mixes the poses an animator's layers play into its rig's bone transforms.
///
/// Binding collects every bone that a pose of the controller names and finds it below the animator's
/// object (by name, depth first; below `model` first when one is given, so that of several models
/// under one animator the bound one moves), remembering its rest pose the first time it binds. Each update
/// the layers add their weighted poses; a bone a pose has no track for takes its rest pose in that pose, so a
/// state without poses eases the figure back to rest. A later layer overrides, by its weight, only the bones
/// its poses name. Only bones that some pose rotates (or moves) are written; nothing is written while no
/// layer plays a pose, so animators of rigs without poses cost nothing. A bone with a dynamic rigid body (a
/// ragdoll's) is left to the physics.
class PoseMixer {
  public:
    void bind(const AnimatorController* controller, Transform& root, Transform* model = nullptr);
    bool empty() const { return slots_.empty(); }

    void beginLayer();
    /// Adds `pose` at normalised time `t` with `weight` to the layer being mixed; null adds the rest pose.
    void add(const ClipPose* pose, float t, bool loop, float weight);
    /// Folds the layer into the result: the first layer sets it, later ones blend over by `weight`.
    void endLayer(float weight, bool first);
    /// Writes the result to the bones.
    void apply();

  private:
    struct Slot {
        Ref<SceneObject> bone;
        Quaternion restRotation;
        Vector3 restPosition;
        bool rotates = false;
        bool moves = false;
        // The layer being mixed.
        float q[4] = {0, 0, 0, 0};
        Vector3 p;
        float weight = 0.0f;
        bool named = false;  // a pose of the layer has a track for it
        // The result.
        Quaternion rotation;
        Vector3 position;
        bool set = false;
    };

    int slotOf(const std::string& bone, Transform& root, Transform* model);
    std::vector<int>& tracksOf(const ClipPose& pose);

    std::vector<Slot> slots_;
    std::vector<std::string> names_;  // by slot
    /// Per pose, the slot of each of its tracks (-1: the bone is not in this rig).
    std::unordered_map<const ClipPose*, std::vector<int>> tracks_;
    bool anyPose_ = false;  // some layer added a pose this update
    Transform* root_ = nullptr;
};

}  // namespace ch
