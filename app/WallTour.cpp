#include "app/WallTour.h"

#include "contract/InputNames.h"
#include "contract/ObjectNames.h"
#include "platform/core/World.h"
#include "player_controller/PlayerController.h"

namespace ch {

namespace {
constexpr int kWallJumps = 2;
constexpr float kGiveUp = 4.0f;      // s a step may take before the tour is abandoned
constexpr float kHangBefore = 0.3f;  // s on a wall before jumping off it
}  // namespace

bool WallTour::fill(InputFrame& frame, World& world, SceneObject& hero) {
    if (step_ == Step::Done) return false;
    const PlayerController* pc = hero.getComponent<PlayerController>();
    if (!pc) return false;
    countFrame(world);
    const bool grounded = pc->grounded.currentlyGrounded;
    const Vector3 street = grounds_.street;
    const Vector3 inAlley = street + Vector3(entryOffset_, 0.0f, grounds_.alleyStart + 2.5f);
    const Vector3 right(1.0f, 0.0f, 0.0f);
    // The alley's walls are on either side of the walk; the side to reach next alternates.
    const Vector3 toWall = hangs_ % 2 == 0 ? right : -right;
    const float yaw = cameraYaw(world);

    switch (step_) {
        case Step::WalkIn:
            if (walkToward(frame, world, hero, inAlley, 0.5f)) next(Step::JumpIn);
            break;
        case Step::JumpIn:
            // Run in and jump; once off the ground, head for the right-hand wall.
            if (frames_ <= 12) {
                setStickToward(frame, {0.0f, 0.0f, 1.0f}, yaw);
                if (frames_ > 8) frame.hold(InputButtons::Jump);
            } else {
                setStickToward(frame, toWall + Vector3(0.0f, 0.0f, 0.3f), yaw);
            }
            if (pc->currentlyOnWall) {
                ++hangs_;
                next(Step::Hang);
            }
            break;
        case Step::Hang:
            if (!pc->currentlyOnWall) {
                next(Step::Land);  // slid off or timed out
            } else if (time_ > kHangBefore && !pc->turningToWall) {
                frame.tap(InputButtons::Jump);  // the release launches the wall jump
                next(hangs_ < kWallJumps ? Step::Fly : Step::Land);
            }
            break;
        case Step::Fly:
            setStickToward(frame, toWall, yaw);
            // The jump goes off in the physics step after the release: until then the hero still hangs.
            if (pc->currentlyOnWall && time_ > 0.1f) {
                ++hangs_;
                next(Step::Hang);
            } else if (grounded && time_ > 0.2f) {
                next(Step::WalkOut);
            }
            break;
        case Step::Land:
            if (grounded && time_ > 0.2f) next(Step::WalkOut);
            break;
        case Step::WalkOut:
            if (walkToward(frame, world, hero, street + Vector3(0.0f, 0.0f, grounds_.climbAlong - 2.0f),
                           0.8f))
                next(Step::WalkToFace);
            break;
        case Step::WalkToFace: {
            const Vector3 below(grounds_.buildingFace(city_) - 1.5f, 0.0f, street.z + grounds_.climbAlong);
            if (walkToward(frame, world, hero, below, 0.3f)) next(Step::Grab);
            break;
        }
        case Step::Grab:
            setStickToward(frame, right, yaw);
            if (pc->currentlyClimbingWall) next(Step::Climb);
            break;
        case Step::Climb:
            setClimbStick(frame, 0.0f, 1.0f);  // straight up
            if (jumpOffAfter(frame, time_, climbTime_)) next(Step::LetGo);
            break;
        case Step::LetGo:
            if (landed(grounded, time_)) next(Step::Done);
            break;
        case Step::Done:
            break;
    }
    if (time_ > kGiveUp && step_ != Step::Climb) next(Step::Done);
    return step_ != Step::Done;
}

}  // namespace ch
