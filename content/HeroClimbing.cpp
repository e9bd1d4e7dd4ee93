#include "content/HeroClimbing.h"

#include "content/PoseAuthoring.h"
#include "contract/AnimationNames.h"
#include "contract/BoneNames.h"
#include "contract/Tags.h"
#include "platform/anim/AnimatorController.h"
#include "player_controller/PlayerController.h"

namespace ch {

namespace {

namespace B = Bones;
using S = PoseKey::Side;

// Back to the wall: arms spread against it, one knee drawn up, swaying a little.
const PoseKey kWallHang[] = {
    {0.0f, B::LeftArm, {25, 0, -70}, S::Both},
    {0.5f, B::LeftArm, {25, 0, -64}, S::Both},
    {0.0f, B::LeftForeArm, {-30, 0, 0}, S::Both},
    {0.0f, B::LeftUpLeg, {-45, 0, -6}},
    {0.0f, B::LeftLeg, {70, 0, 0}},
    {0.0f, B::RightUpLeg, {-12, 0, 4}},
    {0.0f, B::RightLeg, {20, 0, 0}},
    {0.0f, B::Spine, {-6, 0, 0}},
    {0.0f, B::Head, {-4, 0, 0}},
    {0.5f, B::Head, {-8, 0, 0}},
};

// Hand over hand: each arm reaches up as the knee on the same side draws up, half a loop apart.
const PoseKey kClimb[] = {
    {0.0f, B::LeftArm, {-165, 0, -10}, S::Stride},
    {0.5f, B::LeftArm, {-115, 0, -18}, S::Stride},
    {0.0f, B::LeftForeArm, {-20, 0, 0}, S::Stride},
    {0.5f, B::LeftForeArm, {-75, 0, 0}, S::Stride},
    {0.0f, B::LeftUpLeg, {-65, 0, -8}, S::Stride},
    {0.5f, B::LeftUpLeg, {-20, 0, -8}, S::Stride},
    {0.0f, B::LeftLeg, {85, 0, 0}, S::Stride},
    {0.5f, B::LeftLeg, {30, 0, 0}, S::Stride},
    {0.0f, B::Spine, {-4, 0, 0}},
    {0.0f, B::Head, {-20, 0, 0}},
};

// Buildings are wide faces: the hero climbs them both ways, pushes well clear when letting go, and
// is never pulled toward the middle of a block.
player_controller::Climbing buildingProfile() {
    player_controller::Climbing vines;
    vines.climbableTag = Tags::Climbable;
    vines.climbVertically = true;
    vines.climbHorizontally = true;
    vines.climbMovementSpeed = 4.0f;
    vines.snapToCenterOfObject = false;
    vines.distanceToPushOffAfterLettingGo = 2.0f;
    vines.dropOffAtFloor = true;
    return vines;
}

// A ladder goes straight up; the hero is drawn onto its middle and drops off at its foot.
player_controller::Climbing ladderProfile() {
    player_controller::Climbing ladder;
    ladder.climbableTag = Tags::Ladder;
    ladder.climbVertically = true;
    ladder.climbHorizontally = false;
    ladder.climbMovementSpeed = 3.0f;
    ladder.burstLength = 0.8f;
    ladder.snapToCenterOfObject = true;
    ladder.stayUpright = true;
    ladder.dropOffAtBottom = true;
    return ladder;
}

}  // namespace

void tuneClimbing(PlayerController& pc) {
    pc.climbing = {buildingProfile(), ladderProfile()};
    // The game has no ledge-climb companion to switch off while climbing.
    for (auto& profile : pc.climbing)
        profile->scriptsToDisableOnGrab.clear();
}

void addWallStates(AnimatorController& c) {
    c.addFloat(AnimParams::WallState);
    c.addBool(AnimParams::Grounded);
    // One state for the hang and the flight off the wall; "wallState" tells them apart.
    c.addState(AnimStates::WallJump, 0.9f, true).clip.pose = PoseBuilder().keys(kWallHang).build();
    for (auto& layer : c.layers)
        for (auto& state : layer.states)
            if (state.name == AnimStates::Climbing) state.clip.pose = PoseBuilder().keys(kClimb).build();
}

}  // namespace ch
