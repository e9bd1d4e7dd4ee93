/*
 * Describes a humanoid figure as one table of bones and builds scene objects from it. The table is
 * made once, from the centre bones, the left side and a mirrored copy of the left side; the
 * meshes, the avatar and each built figure are derived from it. Index i means the same bone in the
 * table, in the mesh list and in Humanoid::bones, so none of them may skip an entry. Parents must
 * come before their children in the table, because a figure is built in a single pass that looks
 * up each parent among the bones already made.
 */
#include "content/HumanoidRig.h"

#include <algorithm>
#include <string>

#include "contract/BoneNames.h"
#include "platform/core/World.h"
#include "platform/present/Material.h"
#include "platform/present/Mesh.h"
#include "platform/present/MeshFilter.h"
#include "platform/present/Renderer.h"

namespace ch {

namespace {

using Shape = HumanoidBone::Shape;
using Tint = HumanoidBone::Tint;
namespace B = Bones;

/// A figure of 1.8 m: hips at 0.93 m, the upper chest's top at 1.51 m, the crown at 1.8 m, hands
/// hanging at hip height, feet on the ground. The torso's parts overlap so that it reads as one.
// clang-format off
const HumanoidBone kCentre[] = {
    // name      parent     offset                 humanoid bone          shape             centre                 size                    mass   tint
    {B::Hips,   nullptr,   {0.0f, 0.93f, 0.0f}, HumanBone::Hips,       Shape::Ellipsoid, {0.0f, 0.0f, 0.0f},   {0.34f, 0.22f, 0.22f}, 0.14f, Tint::Secondary},
    {B::Spine,  B::Hips,   {0.0f, 0.1f, 0.0f},  HumanBone::Spine,      Shape::Ellipsoid, {0.0f, 0.06f, 0.0f},  {0.3f, 0.24f, 0.19f},  0.1f,  Tint::Primary},
    {B::Spine1, B::Spine,  {0.0f, 0.12f, 0.0f}, HumanBone::Chest,      Shape::Ellipsoid, {0.0f, 0.07f, 0.01f}, {0.34f, 0.26f, 0.21f}, 0.1f,  Tint::Primary},
    {B::Spine2, B::Spine1, {0.0f, 0.14f, 0.0f}, HumanBone::UpperChest, Shape::Ellipsoid, {0.0f, 0.1f, 0.01f},  {0.4f, 0.27f, 0.23f},  0.12f, Tint::Primary},
    {B::Neck,   B::Spine2, {0.0f, 0.22f, 0.0f}, HumanBone::Neck,       Shape::Capsule,   {0.0f, 0.05f, 0.0f},  {0.1f, 0.12f, 0.1f},   0.01f, Tint::Primary},
    {B::Head,   B::Neck,   {0.0f, 0.1f, 0.0f},  HumanBone::Head,       Shape::Ellipsoid, {0.0f, 0.09f, 0.02f}, {0.19f, 0.2f, 0.22f},  0.08f, Tint::Primary},
};

/// The left side; the right is its mirror image.
const HumanoidBone kLeft[] = {
    {B::LeftShoulder, B::Spine2,       {-0.05f, 0.17f, 0.0f}, HumanBone::Count,        Shape::None,    {},                     {},                    0.0f,   Tint::Primary},
    {B::LeftArm,      B::LeftShoulder, {-0.13f, 0.0f, 0.0f},  HumanBone::LeftUpperArm, Shape::Capsule, {0.0f, -0.13f, 0.0f},  {0.1f, 0.3f, 0.1f},    0.03f,  Tint::Secondary},
    {B::LeftForeArm,  B::LeftArm,      {0.0f, -0.28f, 0.0f},  HumanBone::LeftLowerArm, Shape::Capsule, {0.0f, -0.13f, 0.0f},  {0.085f, 0.28f, 0.085f}, 0.02f, Tint::Primary},
    {B::LeftHand,     B::LeftForeArm,  {0.0f, -0.26f, 0.0f},  HumanBone::LeftHand,     Shape::Box,     {0.0f, -0.08f, 0.0f},  {0.05f, 0.16f, 0.09f}, 0.01f,  Tint::Primary},
    {B::LeftGrapple,  B::LeftHand,     {0.0f, -0.03f, 0.0f},  HumanBone::Count,        Shape::Box,     {0.0f, 0.0f, 0.0f},    {0.07f, 0.04f, 0.07f}, 0.0f,   Tint::Detail},
    {B::LeftWebPoint, B::LeftGrapple,  {0.0f, -0.06f, 0.03f}, HumanBone::Count,        Shape::None,    {},                     {},                    0.0f,   Tint::Primary},
    {B::LeftUpLeg,    B::Hips,         {-0.1f, -0.05f, 0.0f}, HumanBone::LeftUpperLeg, Shape::Capsule, {0.0f, -0.2f, 0.0f},   {0.15f, 0.46f, 0.15f}, 0.1f,   Tint::Secondary},
    {B::LeftLeg,      B::LeftUpLeg,    {0.0f, -0.42f, 0.0f},  HumanBone::LeftLowerLeg, Shape::Capsule, {0.0f, -0.2f, 0.0f},   {0.11f, 0.42f, 0.11f}, 0.045f, Tint::Secondary},
    {B::LeftFoot,     B::LeftLeg,      {0.0f, -0.4f, 0.0f},   HumanBone::LeftFoot,     Shape::Box,     {0.0f, -0.03f, 0.05f}, {0.1f, 0.07f, 0.25f},  0.015f, Tint::Primary},
};
// clang-format on

constexpr struct {
    // Rows follow the order of kLeft, because makeBones pairs the two by index. A bone added to
    // one must be added to the other at the same place.
    const char* left;
    const char* right;
    // Count marks a bone that has no humanoid counterpart, as in the bone tables.
    HumanBone rightHuman;
} kSides[] = {
    {B::LeftShoulder, B::RightShoulder, HumanBone::Count},
    {B::LeftArm, B::RightArm, HumanBone::RightUpperArm},
    {B::LeftForeArm, B::RightForeArm, HumanBone::RightLowerArm},
    {B::LeftHand, B::RightHand, HumanBone::RightHand},
    {B::LeftGrapple, B::RightGrapple, HumanBone::Count},
    {B::LeftWebPoint, B::RightWebPoint, HumanBone::Count},
    {B::LeftUpLeg, B::RightUpLeg, HumanBone::RightUpperLeg},
    {B::LeftLeg, B::RightLeg, HumanBone::RightLowerLeg},
    {B::LeftFoot, B::RightFoot, HumanBone::RightFoot},
};

// A name that is not on the left side comes back unchanged. So the right arm hangs under
// RightShoulder, while the right shoulder keeps Spine2, the parent it shares with the left one.
// The argument must not be null, which holds because every row of kLeft has a parent.
const char* rightOf(const char* left) {
    for (const auto& s : kSides)
        if (std::string_view(s.left) == left) return s.right;
    return left;
}

// Reflects across the plane x = 0: the left arm's offset of -0.13 becomes 0.13 on the right.
Vector3 mirrored(Vector3 v) {
    return {-v.x, v.y, v.z};
}

// Yields 6 centre bones, then 9 left and 9 right ones, 24 in all. The centre goes first because
// both sides hang from it.
std::vector<HumanoidBone> makeBones() {
    std::vector<HumanoidBone> bones(std::begin(kCentre), std::end(kCentre));
    bones.insert(bones.end(), std::begin(kLeft), std::end(kLeft));
    for (size_t i = 0; i < std::size(kLeft); ++i) {
        // Starts as a copy, so shape, size, mass and tint stay equal on both sides; only names,
        // positions and the humanoid bone change.
        HumanoidBone b = kLeft[i];
        b.name = kSides[i].right;
        b.parent = rightOf(b.parent);
        b.offset = mirrored(b.offset);
        b.centre = mirrored(b.centre);
        b.human = kSides[i].rightHuman;
        bones.push_back(b);
    }
    return bones;
}

// Builds the mesh in the bone's own space, so `centre` is measured from the bone's pivot and
// `size` is the full extent.
Mesh meshOf(const HumanoidBone& b) {
    const Vector3 half = b.size * 0.5f;
    switch (b.shape) {
        case Shape::Box:
            return Mesh::box(b.centre, b.size);
        case Shape::Ellipsoid:
            return Mesh::ellipsoid(b.centre, half, 8, 14);
        case Shape::Capsule: {
            const float radius = half.x;
            // Half the distance between the limb's two end points, once a radius is set aside at
            // each end. The upper arm, 0.3 long and 0.1 wide, gives 0.1, so its ends lie at y
            // -0.03 and -0.23. The clamp keeps a part that is wider than long from getting its
            // ends swapped.
            const float body = std::max(b.size.y - b.size.x, 0.0f) * 0.5f;
            // Limbs narrow a little toward their far end.
            return Mesh::limb(b.centre + Vector3{0.0f, body, 0.0f}, b.centre - Vector3{0.0f, body, 0.0f},
                              radius, radius * 0.85f, 6, 12);
        }
        case Shape::None:
            break;
    }
    return {};
}

/// One mesh per bone, made once and shared by every figure.
const std::vector<std::shared_ptr<const Mesh>>& boneMeshes() {
    static const std::vector<std::shared_ptr<const Mesh>> meshes = [] {
        std::vector<std::shared_ptr<const Mesh>> out;
        // A bone without a shape still takes a slot, holding null, so that the indices match the
        // table.
        for (const HumanoidBone& b : humanoidBones())
            out.push_back(b.shape == Shape::None ? nullptr : std::make_shared<const Mesh>(meshOf(b)));
        return out;
    }();
    return meshes;
}

std::shared_ptr<Avatar> makeAvatar() {
    auto avatar = std::make_shared<Avatar>("Humanoid");
    // Shoulders, web shooters and web points carry Count and stay out of the avatar.
    for (const HumanoidBone& b : humanoidBones())
        if (b.human != HumanBone::Count) avatar->setBone(b.human, b.name);
    return avatar;
}

}  // namespace

const std::vector<HumanoidBone>& humanoidBones() {
    // Built on the first call and never changed, so references and pointers into it stay valid
    // between calls.
    static const std::vector<HumanoidBone> bones = makeBones();
    return bones;
}

// Returns a pointer into the shared table, which the caller must not delete, or null for an
// unknown name.
const HumanoidBone* humanoidBone(std::string_view name) {
    for (const HumanoidBone& b : humanoidBones())
        if (name == b.name) return &b;
    return nullptr;
}

std::shared_ptr<const Avatar> humanoidAvatar() {
    static const std::shared_ptr<const Avatar> avatar = makeAvatar();
    return avatar;
}

HumanoidLook heroSuitLook() {
    return {{0.78f, 0.08f, 0.1f}, {0.1f, 0.2f, 0.62f}, {0.15f, 0.15f, 0.17f}};
}

// Stops at the shorter of the two lists, so it also works while buildHumanoid is still filling
// `bones`: a bone not made yet gives null.
SceneObject* Humanoid::bone(std::string_view name) const {
    const auto& table = humanoidBones();
    for (size_t i = 0; i < table.size() && i < bones.size(); ++i)
        if (name == table[i].name) return bones[i];
    return nullptr;
}

Humanoid buildHumanoid(World& world, SceneObject& figure, const HumanoidLook& look, int layer) {
    Humanoid h;
    h.armature = &world.createObject(Bones::Armature, &figure.transform());
    h.armature->setLayer(layer);
    // Made anew for each figure, so two figures can wear different colours while sharing meshes.
    // The order must match the values of Tint, which index this array below.
    const std::shared_ptr<Material> materials[] = {std::make_shared<Material>("Suit"),
                                                   std::make_shared<Material>("Suit_Secondary"),
                                                   std::make_shared<Material>("Suit_Detail")};
    materials[0]->color = look.primary;
    materials[1]->color = look.secondary;
    materials[2]->color = look.detail;

    const auto& table = humanoidBones();
    const auto& meshes = boneMeshes();
    h.bones.reserve(table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const HumanoidBone& b = table[i];
        // Hips has no parent name and goes under the armature. The next line does the same for a
        // parent that is not found among the bones made so far.
        SceneObject* parent = b.parent ? h.bone(b.parent) : h.armature;
        if (!parent) parent = h.armature;
        SceneObject& o = world.createObject(b.name, &parent->transform());
        o.setLayer(layer);
        // Offsets add up along the chain: the head's pivot ends at 0.93 + 0.1 + 0.12 + 0.14 + 0.22
        // + 0.1 = 1.61 m, and its part reaches 0.19 m above that, to the crown at 1.8 m.
        o.transform().setLocalPosition(b.offset);
        // Without a mesh the object is a bare transform, still needed as a parent or an attachment
        // point.
        if (meshes[i]) {
            o.addComponent<MeshFilter>().mesh = meshes[i];
            o.addComponent<Renderer>().setSharedMaterial(materials[static_cast<int>(b.tint)]);
        }
        // Done for every entry, with or without a mesh: it keeps the indices in step and lets
        // later bones find this one as their parent.
        h.bones.push_back(&o);
    }
    return h;
}

}  // namespace ch
