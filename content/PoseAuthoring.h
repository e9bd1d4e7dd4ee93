#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/anim/ClipPose.h"
#include "platform/math/Vector3.h"

namespace ch {

/// One line of a pose table: at normalised time `time` the bone is turned by `euler` degrees
/// (pitch x, yaw y, roll z) from its rest pose (see `HumanoidBone`: limbs hang down, the figure faces
/// +z). Negative pitch swings a limb forward, positive roll lifts the right arm out to the side.
struct PoseKey {
    enum class Side {
        One,     // the named bone only
        Both,    // and its mirror image on the other side at the same time
        Stride,  // and its mirror image on the other side half a loop later
    };
    float time = 0.0f;
    const char* bone = nullptr;
    Vector3 euler;
    Side side = Side::One;
};

/// The hips' place at a normalised time, as an offset from their rest position (m).
struct HipsKey {
    float time = 0.0f;
    Vector3 offset;
};

/// Turns pose tables into a clip's pose: a pose is a few lines of keys.
class PoseBuilder {
  public:
    PoseBuilder& keys(std::span<const PoseKey> table);
    PoseBuilder& key(float time, const char* bone, Vector3 euler, PoseKey::Side side = PoseKey::Side::One);
    PoseBuilder& hips(std::span<const HipsKey> table);
    PoseBuilder& hips(float time, Vector3 offset);
    /// Seconds of one loop when a blend tree plays the pose.
    PoseBuilder& length(float seconds);
    /// The same pose with left and right exchanged: the other side's version of a sided clip.
    PoseBuilder mirrored() const;
    std::shared_ptr<const ClipPose> build() const;

    /// "mixamorig:LeftArm" <-> "mixamorig:RightArm", "grapple_left_mesh" <-> "grapple_right_mesh".
    static std::string otherSide(const std::string& bone);

  private:
    struct Key {
        float time;
        std::string bone;
        Vector3 euler;
    };
    void add(float time, std::string bone, Vector3 euler);

    std::vector<Key> keys_;
    std::vector<HipsKey> hips_;
    float length_ = 0.0f;
};

}  // namespace ch
