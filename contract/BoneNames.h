#pragma once

namespace ch {

/// The hero's bones (child objects that the hero's components and the content agree on).
namespace Bones {
/// The humanoid hands; the web line starts at the web points under them (`LeftWebPoint`).
inline constexpr const char* LeftHand = "mixamorig:LeftHand";
inline constexpr const char* RightHand = "mixamorig:RightHand";
/// The rope rig's pendulum bone that the hero hangs under while it swings.
inline constexpr const char* RopeBone = "Rope_Bone";

/// The humanoid rig every figure carries (the hero's models, the criminals, their ragdolls).
/// "Armature" is the rig's root under the figure; the hips of a model that is switched off carry
/// `HipsInactive`, so that an animator binds only the active model's bones.
inline constexpr const char* Armature = "Armature";
inline constexpr const char* Hips = "mixamorig:Hips";
inline constexpr const char* HipsInactive = "mixamorig:Hips1";
inline constexpr const char* Spine = "mixamorig:Spine";
inline constexpr const char* Spine1 = "mixamorig:Spine1";
/// The upper chest.
inline constexpr const char* Spine2 = "mixamorig:Spine2";
inline constexpr const char* Neck = "mixamorig:Neck";
inline constexpr const char* Head = "mixamorig:Head";
inline constexpr const char* LeftShoulder = "mixamorig:LeftShoulder";
inline constexpr const char* LeftArm = "mixamorig:LeftArm";
inline constexpr const char* LeftForeArm = "mixamorig:LeftForeArm";
inline constexpr const char* RightShoulder = "mixamorig:RightShoulder";
inline constexpr const char* RightArm = "mixamorig:RightArm";
inline constexpr const char* RightForeArm = "mixamorig:RightForeArm";
inline constexpr const char* LeftUpLeg = "mixamorig:LeftUpLeg";
inline constexpr const char* LeftLeg = "mixamorig:LeftLeg";
inline constexpr const char* LeftFoot = "mixamorig:LeftFoot";
inline constexpr const char* RightUpLeg = "mixamorig:RightUpLeg";
inline constexpr const char* RightLeg = "mixamorig:RightLeg";
inline constexpr const char* RightFoot = "mixamorig:RightFoot";
/// The web shooters under the hands, and under each the point the web line starts from.
inline constexpr const char* LeftGrapple = "grapple_left_mesh";
inline constexpr const char* RightGrapple = "grapple_right_mesh";
inline constexpr const char* LeftWebPoint = "Left_Web_Mesh_Pos";
inline constexpr const char* RightWebPoint = "Right_Web_Mesh_Pos";
}  // namespace Bones

}  // namespace ch
