#include "app/FallTour.h"

#include "hero/GetUpMechanic.h"
#include "platform/core/World.h"
#include "player_controller/PlayerController.h"

namespace ch {

namespace {
constexpr float kGiveUp = 20.0f;    // s a walk may take before the tour is abandoned
constexpr float kAtBottom = 0.2f;   // m above its lowest the lift counts as down
constexpr float kAtTop = 0.3f;      // m below the roof the lift counts as up
constexpr float kWaitFrom = 4.0f;   // m out in the street from the lift's centre the hero waits
constexpr float kBeyond = 3.0f;     // m past the roof's far edge the walk aims
constexpr float kGetUpTime = 8.0f;  // s at most for the squash and the get-up
}  // namespace

float FallTour::liftHeight(World& world) {
    if (!lift_) lift_ = world.find("FallLift");
    const SceneObject* lift = lift_.get();
    return lift ? lift->transform().position().y - grounds_.liftTop * 0.5f : -1.0f;
}

bool FallTour::fill(InputFrame& frame, World& world, SceneObject& hero) {
    if (step_ == Step::Done) return false;
    const PlayerController* pc = hero.getComponent<PlayerController>();
    const GetUpMechanic* getUp = hero.getComponent<GetUpMechanic>();
    const float height = liftHeight(world);
    if (!pc || !getUp || height < 0.0f) return false;
    countFrame(world);
    const Vector3 lift = grounds_.liftFoot(city_);
    const Vector3 waitAt = lift + Vector3(0.0f, 0.0f, kWaitFrom);
    const Vector3 tower = grounds_.towerFoot(city_);
    const Vector3 beyond = tower + Vector3(grounds_.towerWidth * 0.5f + kBeyond, 0.0f, 0.0f);
    const bool up = height > grounds_.towerHeight - kAtTop;

    switch (step_) {
        case Step::WalkOut:
            if (walkToward(frame, world, hero, waitAt, 0.5f)) next(Step::Wait);
            break;
        case Step::Wait:
            // Board when it is down, with the whole ride up ahead.
            if (height < kAtBottom) next(Step::Board);
            if (time_ > grounds_.liftPeriod) next(Step::Done);
            break;
        case Step::Board:
            if (walkToward(frame, world, hero, lift, 0.6f)) next(Step::Ride);
            if (height > grounds_.liftTop + 1.0f && hero.transform().position().y < 0.5f) next(Step::Wait);
            break;
        case Step::Ride:
            // Standing still on the lift; off at the top, before it heads down again.
            if (up) next(Step::WalkOff);
            if (time_ > grounds_.liftPeriod) next(Step::Done);
            break;
        case Step::WalkOff:
            walkToward(frame, world, hero, beyond, 0.1f);
            if (!pc->grounded.currentlyGrounded &&
                hero.transform().position().x > tower.x + grounds_.towerWidth * 0.5f)
                next(Step::Fall);
            break;
        case Step::Fall:
            if (getUp->squashed) next(Step::LieDown);
            if (pc->grounded.currentlyGrounded && time_ > 1.0f && !getUp->squashReady) next(Step::Done);
            break;
        case Step::LieDown:
            if (!getUp->squashed || time_ > kGetUpTime) next(Step::Done);
            break;
        case Step::Done:
            break;
    }
    if ((step_ == Step::WalkOut || step_ == Step::Board || step_ == Step::WalkOff) && time_ > kGiveUp)
        next(Step::Done);
    return step_ != Step::Done;
}

}  // namespace ch
