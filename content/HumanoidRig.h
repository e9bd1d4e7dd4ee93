#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/Avatar.h"
#include "platform/math/Vector3.h"
#include "platform/present/Color.h"

namespace ch {

class SceneObject;
class World;

/// One bone of the humanoid rig as authored: where it sits at rest in its parent and the body part
/// it carries. At rest every local rotation is identity, the figure faces +z with its feet at the
/// origin, and the arms and legs hang straight down, so a limb's part runs down its bone's -y.
struct HumanoidBone {
    /// The part's shape: the viewer draws it and a ragdoll gives the bone a collider of it.
    /// Capsules run along the bone's y; an ellipsoid is a torso part (a box of its size collides).
    enum class Shape { None, Box, Capsule, Ellipsoid };
    /// Which of the look's colours the part wears.
    enum class Tint { Primary, Secondary, Detail };

    const char* name = nullptr;
    const char* parent = nullptr;        // null: the rig's root, "Armature"
    Vector3 offset;                      // rest position in the parent bone's frame, m
    HumanBone human = HumanBone::Count;  // Count: not one of the humanoid bones
    Shape shape = Shape::None;
    Vector3 centre;     // the part's centre in the bone's frame, m
    Vector3 size;       // box and ellipsoid: the extent; capsule: diameter, length, depth; m
    float mass = 0.0f;  // share of the figure's mass (the shares add up to about 1)
    Tint tint = Tint::Primary;
};

/// Every bone of the rig, parents before their children: "mixamorig:Hips" under "Armature", the
/// spine chain to the head, each arm from the shoulder to the hand with the web shooter
/// ("grapple_left_mesh") and its web point ("Left_Web_Mesh_Pos") under the hand, each leg to the foot.
const std::vector<HumanoidBone>& humanoidBones();
/// The bone of that name, or null.
const HumanoidBone* humanoidBone(std::string_view name);
/// The humanoid mapping of the rig's bones (shared by every figure built with it).
std::shared_ptr<const Avatar> humanoidAvatar();

/// The colours a figure's parts wear.
struct HumanoidLook {
    Color primary;
    Color secondary;
    Color detail;
};
/// The hero's suit: red, with blue legs and upper arms and dark web shooters.
HumanoidLook heroSuitLook();

/// A built rig: its root and every bone's object, in `humanoidBones()` order.
struct Humanoid {
    SceneObject* armature = nullptr;
    std::vector<SceneObject*> bones;

    /// The bone's object, or null.
    SceneObject* bone(std::string_view name) const;
};

/// Builds the rig under `figure`: "Armature" and the bones on `layer`, each part drawn as a shaded
/// mesh in the look's colours. Bones carry no colliders: they move with the clips and never touch
/// the world until a ragdoll gives them bodies.
Humanoid buildHumanoid(World& world, SceneObject& figure, const HumanoidLook& look, int layer);

}  // namespace ch
