#include "content/HumanoidRagdoll.h"

#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/RigidBody.h"

namespace ch {

namespace {

using Shape = HumanoidBone::Shape;

/// Half-angles in degrees of a bone's joint to its parent: the spine bends a little, the shoulders and
/// hips swing wide, elbows and knees bend one way in practice (a wide cone about one axis, a narrow one
/// about the other).
struct Limits {
    float swing1, swing2, twist;
};

Limits limitsOf(HumanBone b) {
    switch (b) {
        case HumanBone::Spine:
        case HumanBone::Chest:
        case HumanBone::UpperChest:
            return {20.0f, 20.0f, 15.0f};
        case HumanBone::Neck:
        case HumanBone::Head:
            return {35.0f, 35.0f, 40.0f};
        case HumanBone::LeftUpperArm:
        case HumanBone::RightUpperArm:
            return {80.0f, 80.0f, 40.0f};
        case HumanBone::LeftUpperLeg:
        case HumanBone::RightUpperLeg:
            return {60.0f, 30.0f, 20.0f};
        case HumanBone::LeftLowerArm:
        case HumanBone::RightLowerArm:
        case HumanBone::LeftLowerLeg:
        case HumanBone::RightLowerLeg:
            return {80.0f, 5.0f, 5.0f};
        default:
            return {30.0f, 30.0f, 20.0f};  // hands and feet
    }
}

int indexOf(const std::vector<HumanoidBone>& bones, const char* name) {
    if (!name) return -1;
    for (size_t i = 0; i < bones.size(); ++i)
        if (std::string_view(bones[i].name) == name) return static_cast<int>(i);
    return -1;
}

void addCollider(SceneObject& bone, const HumanoidBone& b) {
    if (b.shape == Shape::Capsule) {
        bone.addComponentWith<CapsuleCollider>([&](CapsuleCollider& c) {
            c.setRadius(b.size.x * 0.5f);
            c.setHeight(b.size.y);
            c.setCenter(b.centre);
        });
        return;
    }
    // Torso parts collide as the box of their extent.
    bone.addComponentWith<BoxCollider>([&](BoxCollider& c) {
        c.setSize(b.size);
        c.setCenter(b.centre);
    });
}

}  // namespace

void addRagdollBodies(const Humanoid& figure, float mass) {
    const std::vector<HumanoidBone>& bones = humanoidBones();
    std::vector<RigidBody*> bodies(bones.size(), nullptr);
    for (size_t i = 0; i < bones.size() && i < figure.bones.size(); ++i) {
        const HumanoidBone& b = bones[i];
        // The figure's humanoid bones with a part become bodies; the shoulders, web shooters and web
        // points ride the body they hang under.
        if (b.human == HumanBone::Count || b.shape == Shape::None || b.mass <= 0.0f) continue;
        SceneObject& bone = *figure.bones[i];
        addCollider(bone, b);
        bodies[i] = &bone.addComponentWith<RigidBody>([&](RigidBody& r) {
            r.setMass(b.mass * mass);
            r.setAngularDrag(0.5f);
        });
        // Tied, at the bone's own pivot, to the nearest bone above it that has a body.
        RigidBody* above = nullptr;
        for (int j = indexOf(bones, b.parent); j >= 0 && !above;
             j = indexOf(bones, bones[static_cast<size_t>(j)].parent))
            above = bodies[static_cast<size_t>(j)];
        if (!above) continue;
        const Limits l = limitsOf(b.human);
        bone.addComponentWith<ConeTwistJoint>([&](ConeTwistJoint& j) {
            j.connectedBody = above;
            j.anchor = Vector3::zero();
            j.twistAxis = Vector3::up();
            j.swingAxis = Vector3::forward();
            j.swingSpan1 = l.swing1;
            j.swingSpan2 = l.swing2;
            j.twistSpan = l.twist;
        });
    }
}

}  // namespace ch
