#include "content/HeroClimbing.h"

#include "contract/AnimationNames.h"
#include "contract/Tags.h"
#include "platform/anim/AnimatorController.h"
#include "player_controller/PlayerController.h"

namespace ch {

namespace {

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
}

void addWallStates(AnimatorController& c) {
    c.addFloat(AnimParams::WallState);
    c.addBool(AnimParams::Grounded);
    // One state for the hang and the flight off the wall; "wallState" tells them apart.
    c.addState(AnimStates::WallJump, 0.9f, true);
}

}  // namespace ch
