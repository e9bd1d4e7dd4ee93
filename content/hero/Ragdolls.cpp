#include "content/hero/Ragdolls.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "hero/PlayerStatus.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/present/Material.h"
#include "platform/present/Renderer.h"

namespace ch {

namespace {

/// A bone of the ragdoll, in the standing hero's frame (feet at the origin, facing +z).
struct RagdollBone {
    const char* name;
    int parent;                   // index of the bone it hangs from; -1 for the hips
    Vector3 centre;               // m
    Vector3 size;                 // m, of its box
    float mass;                   // kg
    float swing1, swing2, twist;  // degrees of its joint
};

// About 75 kg in all. The upper body leans a little ahead, so a ragdoll let go standing folds forward. Elbows
// and knees swing one way only in practice: a wide cone about one axis, a narrow one about the other.
constexpr RagdollBone kBones[] = {
    {"Hips", -1, {0.0f, 1.0f, 0.0f}, {0.34f, 0.22f, 0.2f}, 12.0f, 0, 0, 0},
    {"Chest", 0, {0.0f, 1.35f, 0.03f}, {0.38f, 0.45f, 0.22f}, 16.0f, 25.0f, 25.0f, 20.0f},
    {"Head", 1, {0.0f, 1.7f, 0.06f}, {0.22f, 0.25f, 0.22f}, 5.0f, 40.0f, 40.0f, 45.0f},
    {"LeftUpperArm", 1, {-0.26f, 1.35f, 0.0f}, {0.1f, 0.3f, 0.1f}, 3.0f, 80.0f, 80.0f, 40.0f},
    {"LeftLowerArm", 3, {-0.26f, 1.04f, 0.0f}, {0.09f, 0.3f, 0.09f}, 2.0f, 80.0f, 10.0f, 5.0f},
    {"RightUpperArm", 1, {0.26f, 1.35f, 0.0f}, {0.1f, 0.3f, 0.1f}, 3.0f, 80.0f, 80.0f, 40.0f},
    {"RightLowerArm", 5, {0.26f, 1.04f, 0.0f}, {0.09f, 0.3f, 0.09f}, 2.0f, 80.0f, 10.0f, 5.0f},
    {"LeftUpperLeg", 0, {-0.1f, 0.68f, 0.0f}, {0.14f, 0.42f, 0.14f}, 9.0f, 60.0f, 30.0f, 20.0f},
    {"LeftLowerLeg", 7, {-0.1f, 0.24f, 0.0f}, {0.12f, 0.44f, 0.12f}, 5.0f, 80.0f, 5.0f, 5.0f},
    {"RightUpperLeg", 0, {0.1f, 0.68f, 0.0f}, {0.14f, 0.42f, 0.14f}, 9.0f, 60.0f, 30.0f, 20.0f},
    {"RightLowerLeg", 9, {0.1f, 0.24f, 0.0f}, {0.12f, 0.44f, 0.12f}, 5.0f, 80.0f, 5.0f, 5.0f},
};
constexpr int kBoneCount = static_cast<int>(sizeof(kBones) / sizeof(kBones[0]));

SceneObject& buildRagdoll(World& w, SceneObject& parent, int playable,
                          const std::shared_ptr<Material>& suit) {
    SceneObject& root = w.createObject("Ragdoll_" + std::to_string(playable), &parent.transform());
    root.setLayer(Layers::Ragdoll);
    RigidBody* bodies[kBoneCount] = {};
    for (int i = 0; i < kBoneCount; ++i) {
        const RagdollBone& bone = kBones[i];
        SceneObject& part = w.createObject(bone.name, &root.transform());
        part.setLayer(Layers::Ragdoll);
        part.transform().setLocalPosition(bone.centre);
        part.addComponentWith<BoxCollider>([&](BoxCollider& b) { b.setSize(bone.size); });
        part.addComponent<Renderer>().setSharedMaterial(suit);
        bodies[i] = &part.addComponentWith<RigidBody>([&](RigidBody& b) {
            b.setMass(bone.mass);
            b.setAngularDrag(0.5f);
        });
        if (bone.parent < 0) continue;
        // The joint sits where this bone meets its parent: the top of limbs and of the spine.
        const float top = bone.size.y * 0.5f;
        part.addComponentWith<ConeTwistJoint>([&](ConeTwistJoint& j) {
            j.connectedBody = bodies[bone.parent];
            j.anchor = {0.0f, top, 0.0f};
            j.twistAxis = Vector3::up();
            j.swingAxis = Vector3::forward();
            j.swingSpan1 = bone.swing1;
            j.swingSpan2 = bone.swing2;
            j.twistSpan = bone.twist;
        });
    }
    root.setActive(false);
    return root;
}

}  // namespace

std::vector<SceneObject*> buildHeroRagdolls(World& world, SceneObject& parent) {
    std::vector<SceneObject*> ragdolls;
    for (int n = 1; n <= PlayerStatus::kRagdollCount; ++n) {
        // Each playable character wears its own colour.
        auto suit = std::make_shared<Material>("Ragdoll_" + std::to_string(n));
        const float t = static_cast<float>(n - 1) / static_cast<float>(PlayerStatus::kRagdollCount);
        suit->color = {0.75f - 0.4f * t, 0.1f + 0.3f * t, 0.12f + 0.6f * t};
        ragdolls.push_back(&buildRagdoll(world, parent, n, suit));
    }
    return ragdolls;
}

}  // namespace ch
