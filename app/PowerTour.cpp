#include "app/PowerTour.h"

#include <cmath>

#include "contract/InputNames.h"
#include "contract/PowerNames.h"
#include "contract/Tags.h"
#include "hero/DefendMechanic.h"
#include "hero/PlayerLanding.h"
#include "hero/SuperPowerMechanics.h"
#include "platform/core/World.h"
#include "player_controller/PlayerController.h"
#include "world/EnemyAI.h"

namespace ch {

namespace {
constexpr float kGiveUp = 12.0f;      // s a step may take before the tour moves on
constexpr float kWalkGiveUp = 60.0f;  // s for the walk to the shed, from wherever the last tour ended
constexpr float kAtCrossing = 3.0f;   // m along the start's street from its crossing that count as on it
constexpr float kLaneOffset = 4.5f;   // m to the -x side of the start street's centre line, where it is clear
constexpr float kApproach = 4.0f;     // m along the street short of the spot the walk lines up from
constexpr float kSettleTime = 0.3f;   // s standing still at the spot before the hold
constexpr int kChargeTries = 3;
constexpr int kDodgeTries = 3;
constexpr float kChargeTime = 0.7f;       // s of holding "Jump": a first jump of about 18 m/s
constexpr float kOverRoof = 1.2f;         // m past the shed's front before the stick is let go
constexpr float kHoverTime = 0.8f;        // s of flight standing still in the air
constexpr float kFlyAheadTime = 0.4f;     // s of flight with the stick pushed
constexpr float kCloseIn = 1.3f;          // m from a criminal the hero waits for its blow
constexpr float kStrikeReach = 3.0f;      // m within which a criminal's strike is dodged
constexpr float kCriminalsAbout = 30.0f;  // m within which the tour waits for a criminal to strike
constexpr float kBaitPeriod = 2.0f;       // s between two steps back from a criminal that does not strike
constexpr float kStepBackTime = 0.4f;     // s of each
constexpr float kStrikeWait = 8.0f;       // s the tour waits for a strike before dodging all the same

/// The nearest live criminal and whether it is striking now.
struct Criminal {
    float distance = 1e9f;
    bool striking = false;
    Vector3 position;
};

Criminal nearestCriminal(World& world, const SceneObject& hero) {
    Criminal best;
    for (SceneObject* o : world.findAllWithTag(Tags::Criminal)) {
        const EnemyAI* enemy = o->getComponent<EnemyAI>();
        if (!enemy || enemy->dead) continue;
        const float d = Vector3::Distance(o->transform().position(), hero.transform().position());
        if (d < best.distance) best = {d, enemy->playingAttackAnim, o->transform().position()};
    }
    return best;
}
}  // namespace

PowerTour::Step PowerTour::afterShot(const SceneObject& hero) const {
    const SuperPowerMechanics* powers = hero.getComponent<SuperPowerMechanics>();
    return powers && powers->flightEnabled ? Step::FlyOn : Step::WalkOff;
}

bool PowerTour::fill(InputFrame& frame, World& world, SceneObject& hero) {
    if (step_ == Step::Done) return false;
    const PlayerController* pc = hero.getComponent<PlayerController>();
    const SuperPowerMechanics* powers = hero.getComponent<SuperPowerMechanics>();
    const DefendMechanic* defend = hero.getComponent<DefendMechanic>();
    if (!pc || !powers || !defend) return false;
    // A player waits out the landing's hold before the next move.
    if (const auto* landing = hero.getComponent<PlayerLanding>();
        landing && landing->Disable_Movement_Time > 0.0f)
        return true;
    countFrame(world);
    const bool grounded = pc->grounded.currentlyGrounded;
    const float front = grounds_.shedFront(city_);
    const Vector3 foot = grounds_.shedFoot(city_);
    const Vector3 toShed(0.0f, 0.0f, -1.0f);
    const Vector3 jumpSpot(foot.x, 0.0f, front + grounds_.jumpFrom);
    const float yaw = cameraYaw(world);

    // Back on the street, a criminal's blow is dodged whatever the hero is doing.
    const bool inStreet = step_ == Step::Fall || step_ == Step::WalkOff || step_ == Step::AwaitStrike;
    if (inStreet && grounded) {
        const Criminal c = nearestCriminal(world, hero);
        if (c.striking && c.distance < kStrikeReach) next(Step::Dodge);
    }
    switch (step_) {
        case Step::WalkOut: {
            // From behind the start along the side of its street (clear of the tunnel and the platform),
            // from anywhere else by the middle of its crossing (clear of the alley and the figure at
            // its corner); then along the street to the spot.
            const Vector3 p = hero.transform().position();
            const Vector3 s = grounds_.street;
            const bool behind = std::fabs(p.x - s.x) < city_.streetWidth * 0.5f && p.z < s.z - kAtCrossing;
            const float lane = s.x - kLaneOffset;
            const Vector3 crossing(s.x - kAtCrossing, 0.0f, s.z);
            if (behind && std::fabs(p.x - lane) > 0.5f) {
                walkToward(frame, world, hero, {lane, 0.0f, p.z}, 0.4f);
            } else if (behind) {
                walkToward(frame, world, hero, {lane, 0.0f, s.z}, 0.4f);
            } else if (!viaCrossing_ && p.x > s.x - city_.streetWidth * 0.5f) {
                viaCrossing_ = walkToward(frame, world, hero, crossing, 1.0f);
            } else if (walkToward(frame, world, hero, jumpSpot + Vector3(kApproach, 0.0f, 0.0f), 0.6f)) {
                next(Step::WalkUp);
            }
            break;
        }
        case Step::WalkUp:
            if (walkToward(frame, world, hero, jumpSpot, 0.4f)) next(Step::Charge);
            break;
        case Step::Charge:
            // Standing still first, then holding: the hold pose comes after a moment; the jump goes off
            // on the release. Off the ground before that (a press in the air is a double jump), it
            // lands and tries again.
            if (time_ < kSettleTime) break;
            if (!grounded) {
                next(++chargeTries_ < kChargeTries ? Step::Relaunch : Step::WalkOff);
            } else if (time_ < kSettleTime + kChargeTime) {
                frame.hold(InputButtons::Jump);
            } else {
                setStickToward(frame, toShed, yaw);
                next(Step::Jump);
            }
            break;
        case Step::Relaunch:
            if (landed(grounded, time_)) next(Step::WalkUp);
            break;
        case Step::Jump:
            if (hero.transform().position().z > front - kOverRoof) setStickToward(frame, toShed, yaw);
            if (landed(grounded, time_)) {
                if (hero.transform().position().y > grounds_.shedHeight - 0.5f)
                    next(Step::OnRoof);
                else
                    next(Step::AwaitStrike);  // fell short: on with the dodge
            }
            break;
        case Step::OnRoof:
            // To the roof's front, facing the street.
            if (walkToward(frame, world, hero, {foot.x, 0.0f, front - 0.8f}, 0.4f) || time_ > 2.0f)
                next(powers->webShootEnabled ? Step::Shoot : afterShot(hero));
            break;
        case Step::Shoot:
            if (frames_ == 1) frame.tap(PowerInputs::WebShoot);
            if (powers->webProjectileClone || time_ > 1.5f) next(afterShot(hero));
            break;
        case Step::FlyOn:
            if (frames_ == 1) frame.tap(InputButtons::Fly);
            if (powers->flightToggled)
                next(Step::Hover);
            else if (time_ > 1.0f)
                next(Step::WalkOff);
            break;
        case Step::Hover:
            if (time_ > kHoverTime) next(Step::FlyAhead);
            break;
        case Step::FlyAhead:
            setStickToward(frame, -toShed, yaw);  // out over the street
            if (time_ > kFlyAheadTime) next(Step::FlyOff);
            break;
        case Step::FlyOff:
            if (frames_ == 1) frame.tap(InputButtons::Fly);
            if (!powers->flightToggled) next(Step::Fall);
            break;
        case Step::Fall:
            if (grounded && time_ > 0.2f) next(Step::WalkOff);
            break;
        case Step::WalkOff:
            // Off the roof's front edge, or from wherever the flight ended, to the middle of the street:
            // the dodge wants ground clear of walls.
            if (walkToward(frame, world, hero, {foot.x, 0.0f, grounds_.street.z + 1.0f}, 0.5f) && grounded)
                next(Step::AwaitStrike);
            break;
        case Step::AwaitStrike: {
            // Up to the nearest criminal, within its reach, and dodge as its blow starts.
            // A criminal that keeps close without striking is baited: a short step back now and then.
            const Criminal c = nearestCriminal(world, hero);
            const bool stepBack = std::fmod(time_, kBaitPeriod) > kBaitPeriod - kStepBackTime;
            if (c.distance < kCriminalsAbout && stepBack)
                setStickToward(frame, hero.transform().position() - c.position, yaw);
            else if (c.distance < kCriminalsAbout)
                walkToward(frame, world, hero, c.position, kCloseIn);
            if (c.distance > kCriminalsAbout || time_ > kStrikeWait) next(Step::Dodge);
            break;
        }
        case Step::Dodge:
            if (frames_ <= 3) frame.hold(InputButtons::Defend);
            // Refused (a wall close by, or just landed): to the middle of the street and try again.
            if (frames_ > 3 && !defend->defending)
                next(dodged_ || ++dodgeTries_ >= kDodgeTries ? Step::Done : Step::WalkOff);
            if (defend->defending) dodged_ = true;
            break;
        case Step::Done:
            break;
    }
    if (time_ > (step_ == Step::WalkOut ? kWalkGiveUp : kGiveUp))
        next(step_ == Step::AwaitStrike || step_ == Step::Dodge ? Step::Done : Step::AwaitStrike);
    if (step_ == Step::AwaitStrike && (waited_ += world.unscaledDeltaTime()) > kGiveUp) next(Step::Done);
    return step_ != Step::Done;
}

}  // namespace ch
