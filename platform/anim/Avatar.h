#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace ch {

/// The humanoid bones the game asks for.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    UpperChest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    Count
};

/// Maps humanoid bones to transform paths of a rig ('/'-separated names below the animator's
/// object). An avatar is an asset shared by the animators that use it.
///
/// Binding (see `Animator`): the hips path is looked up from the animator's object, its first name
/// anywhere below it (depth first) and the rest as a path below that; every other bone is looked up
/// the same way below the bound hips first, then below the animator's object. So a rig whose hips
/// carry a unique name binds only inside that model, however many models sit under the animator.
class Avatar {
  public:
    Avatar() = default;
    explicit Avatar(std::string avatarName) : name(std::move(avatarName)) {}

    std::string name;

    void setBone(HumanBone bone, std::string path);
    /// Empty when the bone is not mapped.
    const std::string& bonePath(HumanBone bone) const;
    /// A humanoid avatar maps at least the hips.
    bool isHuman() const { return !bonePath(HumanBone::Hips).empty(); }

  private:
    std::array<std::string, static_cast<size_t>(HumanBone::Count)> paths_;
};

}  // namespace ch
