/*
 * Pins down what other code relies on in the hero's skeleton: the path of names from the armature
 * to each hand and web point, the humanoid bones the animator hands out, and the table of bones
 * behind them. The first two tests inspect a rig built in a fresh world, while the third reads the
 * table alone. A renamed or moved bone should fail here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/HeroRig.h"
#include "content/HumanoidRig.h"
#include "content/Layers.h"
#include "contract/BoneNames.h"
#include "hero/BuildingDetection.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "support/TestWorld.h"

using namespace ch;
using namespace ch::test;

namespace {

struct HeroOnTheGround {
    HeroOnTheGround() {
        Layers::registerNames(t->physics());
        t.build([&](World& w) { rig = buildHeroRig(w, {0.0f, 0.05f, 0.0f}); });
        t.step(2);
    }
    // Declared before the rig so that it outlives it: the rig refers to objects in this world.
    TestWorld t;
    HeroRig rig;
};

// Joins names with slashes and puts none in front, so "A" and "B" give "A/B" and a count of 0
// gives an empty path.
std::string path(const char* const* names, size_t count) {
    std::string p;
    for (size_t i = 0; i < count; ++i)
        p += (i ? "/" : "") + std::string(names[i]);
    return p;
}

}  // namespace

// The models walk from the armature down the spine to each hand, then to its shooter and web point.
TEST(HumanoidRig, TheHandsAndWebPointsLieAlongTheChainTheModelsWalk) {
    HeroOnTheGround h;
    const Transform* starter = h.rig.root->transform().find("Player_Models/Playable_1");
    ASSERT_NE(starter, nullptr);
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        // The path is relative to the playable model, so it starts at the armature and must name
        // each joint in order down to the hand.
        const char* chain[] = {Bones::Armature,
                               Bones::Hips,
                               Bones::Spine,
                               Bones::Spine1,
                               Bones::Spine2,
                               left ? Bones::LeftShoulder : Bones::RightShoulder,
                               left ? Bones::LeftArm : Bones::RightArm,
                               left ? Bones::LeftForeArm : Bones::RightForeArm,
                               left ? Bones::LeftHand : Bones::RightHand};
        Transform* hand = starter->find(path(chain, std::size(chain)));
        ASSERT_NE(hand, nullptr);
        // Compared with literal text, since the path above uses the shared constants and would
        // follow a change to them.
        EXPECT_EQ(hand->object().name(), left ? "mixamorig:LeftHand" : "mixamorig:RightHand");
        Transform* point = hand->find(std::string(left ? "grapple_left_mesh/Left_Web_Mesh_Pos"
                                                       : "grapple_right_mesh/Right_Web_Mesh_Pos"));
        ASSERT_NE(point, nullptr);
        // The web line starts there.
        auto lines = h.t->findComponents<BuildingDetection>();
        // Exactly one in the world, so the front entry is certain to be this hero's.
        ASSERT_EQ(lines.size(), 1u);
        const BuildingDetection* line = lines.front();
        // Compares the object itself, so another object with the same name would not do.
        EXPECT_EQ((left ? line->Left_Web_Mesh_Pos : line->Right_Web_Mesh_Pos).get(), &point->object());
        // The left hand belongs at negative x. The factor flips the right one: -0.7 on the left
        // and 0.7 on the right both give -0.7.
        EXPECT_LT(hand->position().x * (left ? 1.0f : -1.0f), 0.0f) << "each hand on its own side";
    }
}

// The strike trackers read the animator's humanoid hands, feet and upper chest.
TEST(HumanoidRig, TheAnimatorBindsTheHumanoidBonesTheTrackersRead) {
    HeroOnTheGround h;
    auto* animator = h.rig.root->getComponent<Animator>();
    ASSERT_TRUE(animator->isHuman());
    const std::pair<HumanBone, const char*> cases[] = {
        {HumanBone::Hips, "mixamorig:Hips"},         {HumanBone::UpperChest, "mixamorig:Spine2"},
        {HumanBone::LeftHand, "mixamorig:LeftHand"}, {HumanBone::RightHand, "mixamorig:RightHand"},
        {HumanBone::LeftFoot, "mixamorig:LeftFoot"}, {HumanBone::RightFoot, "mixamorig:RightFoot"},
        {HumanBone::Head, "mixamorig:Head"},
    };
    for (auto [bone, name] : cases) {
        Transform* t = animator->getBoneTransform(bone);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->object().name(), name);
    }
    // Heights are measured from the root, so the 0.05 starting height and any settling drop out.
    // The foot bone may then lie from 1 to 11 cm up.
    const Vector3 feet = h.rig.root->transform().position();
    EXPECT_NEAR(animator->getBoneTransform(HumanBone::LeftFoot)->position().y - feet.y, 0.06f, 0.05f);
    EXPECT_GT(animator->getBoneTransform(HumanBone::Head)->position().y - feet.y, 1.5f);
}

// Ragdolls and criminals build from the same table: parents come first, names are unique, the
// shaped parts have a size, and the mass shares add up to the whole figure.
TEST(HumanoidRig, TheBoneTableIsOrderedAndComplete) {
    std::set<std::string> seen;
    float mass = 0.0f;
    for (const HumanoidBone& b : humanoidBones()) {
        SCOPED_TRACE(b.name);
        // Looked up before this bone's own name is added, so a bone cannot pass as its own parent.
        // A bone without a parent skips the lookup, which could not take a null name.
        EXPECT_TRUE(!b.parent || seen.count(b.parent)) << "parent listed first";
        // Inserting reports false when the name is already in the set, which catches duplicates.
        EXPECT_TRUE(seen.insert(b.name).second);
        // One zero side makes the product zero and fails a shaped bone.
        EXPECT_TRUE(b.shape == HumanoidBone::Shape::None || b.size.x * b.size.y * b.size.z > 0.0f);
        mass += b.mass;
    }
    EXPECT_NEAR(mass, 1.0f, 0.02f);
    for (const char* name : {Bones::Hips, Bones::Spine2, Bones::LeftWebPoint, Bones::RightFoot, Bones::Head})
        EXPECT_NE(humanoidBone(name), nullptr) << name;
    // An unknown name must give null, not some fallback bone.
    EXPECT_EQ(humanoidBone("Tail"), nullptr);
}
