#include "app/RideTour.h"

#include <cmath>

#include "contract/InputNames.h"
#include "contract/Tags.h"
#include "platform/core/World.h"
#include "player_controller/PlayerController.h"

namespace ch {

namespace {
constexpr float kGiveUp = 12.0f;      // s a step may take before the tour is abandoned
constexpr float kWalkGiveUp = 60.0f;  // s for the walk to the grounds, from wherever the last tour ended
constexpr float kAtEnd = 0.3f;        // m from an end of its travel the platform counts as there
constexpr float kWaitFrom = 4.0f;     // m short of the platform's near end the hero waits for it
constexpr float kPastTunnel = 2.0f;   // m beyond the tunnel's far mouth before standing up
}  // namespace

float RideTour::platformOffset(World& world) {
    if (!platform_) {
        const auto platforms = world.findAllWithTag(Tags::Platform);
        if (platforms.empty()) return -1.0f;
        platform_ = platforms.front();
    }
    const Vector3 start = grounds_.street + Vector3(0.0f, 0.0f, grounds_.platformAlong);
    return std::fabs(platform_->transform().position().z - start.z);
}

bool RideTour::fill(InputFrame& frame, World& world, SceneObject& hero) {
    if (step_ == Step::Done) return false;
    const PlayerController* pc = hero.getComponent<PlayerController>();
    if (!pc) return false;
    countFrame(world);
    const Vector3 street = grounds_.street;
    const float offset = platformOffset(world);
    if (offset < 0.0f) return false;
    const float travel = std::fabs(grounds_.platformTravel);
    // The platform is 4 m square and travels along -z: its near edge is 2 m short of its centre.
    const Vector3 waitAt = street + Vector3(0.0f, 0.0f, grounds_.platformAlong + kWaitFrom);
    const Vector3 pastTunnel =
        street + Vector3(0.0f, 0.0f, grounds_.tunnelAlong - grounds_.tunnelLength - kPastTunnel);
    const Vector3 beforeTunnel = street + Vector3(0.0f, 0.0f, grounds_.tunnelAlong + 1.5f);

    switch (step_) {
        case Step::WalkUp:
            if (walkToward(frame, world, hero, waitAt, 0.5f)) next(Step::Wait);
            break;
        case Step::Wait:
            // Board as it comes back to the near end, with the whole trip out ahead.
            if (offset < kAtEnd) next(Step::Board);
            break;
        case Step::Board:
            // Well onto it, not just on its edge.
            if (walkToward(frame, world, hero, platform_->transform().position(), 0.8f) &&
                hero.transform().parent())
                next(Step::Ride);
            break;
        case Step::Ride:
            // Stand still: the platform carries the hero.
            if (offset > travel - kAtEnd) next(Step::StepOff);
            break;
        case Step::StepOff:
            if (walkToward(frame, world, hero, beforeTunnel, 0.5f) && !hero.transform().parent())
                next(Step::Crouch);
            break;
        case Step::Crouch:
            // The key toggles: one press.
            if (frames_ == 1) frame.tapKey(KeyCode::CrouchA);
            if (pc->crouching) next(Step::Through);
            break;
        case Step::Through:
            if (walkToward(frame, world, hero, pastTunnel, 0.5f)) next(Step::StandUp);
            break;
        case Step::StandUp:
            if (frames_ == 1) frame.tapKey(KeyCode::CrouchA);
            if (!pc->crouching) next(Step::Done);
            break;
        case Step::Done:
            break;
    }
    if (time_ > (step_ == Step::WalkUp ? kWalkGiveUp : kGiveUp)) next(Step::Done);
    return step_ != Step::Done;
}

}  // namespace ch
