#include "app/MissionTour.h"

#include <algorithm>
#include <cmath>

#include "contract/InputNames.h"
#include "platform/core/World.h"
#include "player_controller/PlayerController.h"
#include "world/MissionCompletion.h"
#include "world/PlayerSideMissionCheck.h"
#include "world/SideMissionSystem.h"

namespace ch {

namespace {
constexpr float kReach = 1.5f;       // m from a waypoint that counts as there
constexpr float kStayNear = 15.0f;   // m from the spot the hero keeps to while he wins
constexpr float kStrayTo = 45.0f;    // m from the spot the hero strays to: out of its bounds
constexpr float kLookFor = 10.0f;    // s a live spot is looked for before the tour gives up
constexpr float kWalkFor = 90.0f;    // s a walk to a spot may take
constexpr float kFightFor = 150.0f;  // s a mission may take to be won
constexpr float kWaitFail = 30.0f;   // s out of bounds before the tour gives up on the failure
constexpr float kHopAfter = 1.5f;    // s without getting closer before the hero jumps
constexpr int kHopEvery = 40;        // frames between those jumps
constexpr float kStuck = 6.0f;       // s without getting closer to a waypoint that count as blocked

bool inMission(const SceneObject& hero) {
    const auto* check = hero.getComponent<PlayerSideMissionCheck>();
    return check && check->insideSideMission;
}
}  // namespace

SideMissionSystem* MissionTour::nearestLive(World& world, const SceneObject& hero,
                                            const SceneObject* notThis) const {
    SideMissionSystem* best = nullptr;
    float bestDistance = 1e9f;
    for (SideMissionSystem* spot : world.findComponents<SideMissionSystem>()) {
        if (!spot->activated || !spot->available || spot->sideMissionClone || &spot->object() == notThis)
            continue;
        const float d = (spot->transform().position() - hero.transform().position()).magnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = spot;
        }
    }
    return best;
}

void MissionTour::planRoute(const SceneObject& hero, Vector3 target) {
    // Crossing to crossing: along the hero's street to its crossing, along that row of streets (or
    // column, after a way got stuck) to the target's column (row), on to the target's crossing, then
    // to the target.
    auto grid = [&](Vector3 p, int& i, int& j) {
        i = std::clamp(static_cast<int>(std::lround((p.x - city_.streetWidth * 0.5f) / city_.pitch())), 0,
                       city_.blocksX);
        j = std::clamp(static_cast<int>(std::lround((p.z - city_.streetWidth * 0.5f) / city_.pitch())), 0,
                       city_.blocksZ);
    };
    int hi = 0, hj = 0, ti = 0, tj = 0;
    grid(hero.transform().position(), hi, hj);
    grid(target, ti, tj);
    const Vector3 turn = columnFirst_ ? city_.crossing(hi, tj) : city_.crossing(ti, hj);
    route_ = {city_.crossing(hi, hj), turn, city_.crossing(ti, tj), target};
    leg_ = 0;
    target_ = target;
    closest_ = 1e9f;
    stuckTime_ = 0.0f;
}

bool MissionTour::followRoute(InputFrame& frame, World& world, const SceneObject& hero) {
    while (leg_ < route_.size() && walkToward(frame, world, hero, route_[leg_], kReach))
        ++leg_;
    if (leg_ >= route_.size()) return true;
    // Blocked (the tunnel behind the start, a wall): the other way round.
    const float d = (route_[leg_] - hero.transform().position()).magnitude();
    if (d < closest_ - 1.0f) {
        closest_ = d;
        stuckTime_ = 0.0f;
    } else if ((stuckTime_ += world.unscaledDeltaTime()) > kStuck) {
        columnFirst_ = !columnFirst_;
        planRoute(hero, target_);
    } else if (stuckTime_ > kHopAfter && hopFrames_++ % kHopEvery == 0) {
        frame.tap(InputButtons::Jump);  // over whatever holds him (criminals crowding round)
    }
    return false;
}

bool MissionTour::fill(InputFrame& frame, World& world, SceneObject& hero) {
    if (step_ == Step::Done) return false;
    countFrame(world);
    // Caught on a building face on the way: down it, off it at the street, and a new way from there.
    if (const auto* pc = hero.getComponent<PlayerController>(); pc && pc->currentlyClimbingWall) {
        setClimbStick(frame, 0.0f, -1.0f);
        if (pc->grounded.currentlyGrounded && hopFrames_++ % kHopEvery == 0) frame.tap(InputButtons::Jump);
        replan_ = !route_.empty();
        return true;
    }
    if (replan_) {
        planRoute(hero, target_);
        replan_ = false;
    }
    const bool running = inMission(hero);
    SceneObject* spot = spot_.get();
    const SideMissionSystem* system = spot ? spot->getComponent<SideMissionSystem>() : nullptr;
    if (running && system && system->record()) record_ = system->record();

    switch (step_) {
        case Step::FindWin:
        case Step::FindFail: {
            const bool forWin = step_ == Step::FindWin;
            if (SideMissionSystem* live = nearestLive(world, hero, wonSpot_.get())) {
                spot_ = &live->object();
                planRoute(hero, live->transform().position());
                next(forWin ? Step::WalkToWin : Step::WalkToFail);
            } else if (time_ > kLookFor) {
                next(Step::Done);
            }
            break;
        }
        case Step::WalkToWin:
        case Step::WalkToFail: {
            const bool forWin = step_ == Step::WalkToWin;
            if (running) {
                if (forWin) {
                    next(Step::Win);
                } else {
                    // Out along the street, away from the side the spot's criminals stand on.
                    const Vector3 at = spot->transform().position();
                    const float centre = city_.crossing(city_.blocksX / 2, 0).x;
                    target_ = at + Vector3{at.x > centre ? -kStrayTo : kStrayTo, 0.0f, 0.0f};
                    route_ = {target_};
                    leg_ = 0;
                    closest_ = 1e9f;
                    next(Step::Stray);
                }
            } else if (!system || !system->activated || time_ > kWalkFor) {
                next(time_ > kWalkFor ? Step::Done : (forWin ? Step::FindWin : Step::FindFail));
            } else {
                followRoute(frame, world, hero);
            }
            break;
        }
        case Step::Win:
        case Step::Stray:
        case Step::WaitFail:
            if (!running) {
                const MissionCompletion* rec = record_.get();
                const bool success = rec && rec->completion >= rec->maxCompletion;
                (success ? won_ : failed_) += 1;
                wonSpot_ = spot_;
                next(step_ == Step::Win ? Step::FindFail : Step::Done);
            } else if (step_ == Step::Win) {
                // The autoplay fights the criminals close by; between fights, back near the spot.
                if (spot) walkToward(frame, world, hero, spot->transform().position(), kStayNear);
                if (time_ > kFightFor) next(Step::Done);
            } else if (step_ == Step::Stray) {
                if (followRoute(frame, world, hero)) next(Step::WaitFail);
                if (time_ > kWalkFor) next(Step::Done);
            } else if (time_ > kWaitFail) {
                next(Step::Done);
            }
            break;
        case Step::Done:
            break;
    }
    return step_ != Step::Done;
}

}  // namespace ch
