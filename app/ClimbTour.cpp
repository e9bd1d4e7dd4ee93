#include "app/ClimbTour.h"

#include <cmath>

#include "contract/InputNames.h"
#include "platform/core/World.h"
#include "player_controller/PlayerController.h"

namespace ch {

namespace {
constexpr float kGiveUp = 8.0f;         // s a step may take before the tour is abandoned
constexpr float kWalkGiveUp = 30.0f;    // s for the walks, the first of which comes from the start
constexpr float kFootJumpAfter = 1.0f;  // s held at the foot of a face before jumping off it
}  // namespace

bool ClimbTour::fill(InputFrame& frame, World& world, SceneObject& hero) {
    if (step_ == Step::Done) return false;
    const PlayerController* pc = hero.getComponent<PlayerController>();
    if (!pc) return false;
    countFrame(world);
    const bool grounded = pc->grounded.currentlyGrounded;
    const bool climbing = pc->currentlyClimbingWall;
    const float yaw = cameraYaw(world);
    const Vector3 ahead(0.0f, 0.0f,
                        1.0f);  // every face of the course that is climbed first looks back at the start
    const float turned = std::fabs(Mathf::DeltaAngle(grabYaw_, hero.transform().eulerAngles().y));

    const bool walking =
        step_ == Step::WalkToColumn || step_ == Step::WalkToBlock || step_ == Step::WalkToCorner;
    if (walking && climbing) {
        // A face caught on the way (after a fight, say): climb down it and let go at its foot. Grabbed
        // from the street with the stick held down, the pull down does nothing until the stick has come
        // back once; a face that keeps the hero at its foot is left with a jump.
        footTime_ = grounded ? footTime_ + world.unscaledDeltaTime() : 0.0f;
        const bool release = grounded && !pc->downCanBePressed;
        setClimbStick(frame, 0.0f, release ? 0.0f : -1.0f);
        if (footTime_ > kFootJumpAfter) {
            frame.tap(InputButtons::Jump);
            footTime_ = 0.0f;
        }
        if (time_ > kWalkGiveUp) next(Step::Done);
        return step_ != Step::Done;
    }
    footTime_ = 0.0f;

    switch (step_) {
        case Step::WalkToColumn:
            if (walkToward(frame, world, hero, course_.column - ahead * 2.0f, 0.3f)) next(Step::GrabColumn);
            break;
        case Step::GrabColumn:
            setStickToward(frame, ahead, yaw);
            if (climbing) {
                grabYaw_ = hero.transform().eulerAngles().y;
                next(Step::ClimbColumn);
            }
            break;
        case Step::ClimbColumn:
            setClimbStick(frame, 0.0f, 1.0f);
            if (time_ > columnClimb_) next(Step::RoundCorner);
            if (!climbing) next(Step::LeaveColumn);
            break;
        case Step::RoundCorner:
            // Sideways along the face and on round the corner onto the next face.
            setClimbStick(frame, 1.0f, 0.0f);
            if (turned > 85.0f) {
                next(Step::AlongSide);
            } else if (!climbing) {
                next(Step::LeaveColumn);
            }
            break;
        case Step::AlongSide:
            setClimbStick(frame, 1.0f, 0.0f);
            if (time_ > 0.4f || !climbing) {
                if (climbing) frame.tap(InputButtons::Jump);
                next(Step::LeaveColumn);
            }
            break;
        case Step::LeaveColumn:
            if (grounded && !climbing && time_ > 0.3f) next(Step::WalkToBlock);
            break;
        case Step::WalkToBlock: {
            const Vector3 below(course_.block.x, 0.0f, course_.blockNear() - 1.5f);
            if (walkToward(frame, world, hero, below, 0.3f)) next(Step::GrabBlock);
            break;
        }
        case Step::GrabBlock:
            setStickToward(frame, ahead, yaw);
            if (climbing) next(Step::ClimbBlock);
            break;
        case Step::ClimbBlock:
            // Up the face; at the top the push up pulls the hero over the edge.
            setClimbStick(frame, 0.0f, 1.0f);
            if (!climbing && !pc->pullingUp && grounded &&
                hero.transform().position().y > course_.blockSize.y - 0.5f)
                next(Step::CrossTop);
            break;
        case Step::CrossTop:
            // On across the top and over the far edge: the hero turns round and grabs back on.
            setStickToward(frame, ahead, yaw);
            if (pc->turnBack) next(Step::TurnBack);
            break;
        case Step::TurnBack:
            // The stick is let go: pushed up on the wall it would pull the hero straight back up.
            if (climbing) next(Step::Hang);
            break;
        case Step::Hang:
            if (jumpOffAfter(frame, time_, 0.6f)) next(Step::LetGo);
            break;
        case Step::LetGo:
            if (landed(grounded, time_)) next(Step::WalkToCorner);
            break;
        case Step::WalkToCorner:
            // Before the long wall, a little way along it from the inner corner.
            if (walkToward(frame, world, hero, course_.corner + Vector3(1.5f, 0.0f, -1.5f), 0.3f))
                next(Step::GrabLongWall);
            break;
        case Step::GrabLongWall:
            setStickToward(frame, ahead, yaw);
            if (climbing) {
                grabYaw_ = hero.transform().eulerAngles().y;
                next(Step::ClimbIntoCorner);
            }
            break;
        case Step::ClimbIntoCorner:
            // Sideways into the corner: the hero turns onto the short wall without letting go.
            setClimbStick(frame, -1.0f, 0.0f);
            if (turned > 85.0f || !climbing || time_ > 3.0f) next(Step::LeaveCorner);
            break;
        case Step::LeaveCorner:
            if (!climbing || jumpOffAfter(frame, time_, 0.3f)) next(Step::LetGoCorner);
            break;
        case Step::LetGoCorner:
            if (landed(grounded, time_)) next(Step::Done);
            break;
        case Step::Done:
            break;
    }
    if (time_ > (walking ? kWalkGiveUp : kGiveUp)) next(Step::Done);
    return step_ != Step::Done;
}

}  // namespace ch
