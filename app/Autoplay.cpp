#include "app/Autoplay.h"

#include "app/GameTours.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "contract/InputNames.h"
#include "contract/ObjectNames.h"
#include "contract/Tags.h"
#include "hero/GroundDetection.h"
#include "hero/WebMechanics.h"
#include "platform/core/World.h"
#include "player_controller/PlayerController.h"
#include "world/EnemyAI.h"

namespace ch {

namespace {
constexpr float kArrive = 2.5f;        // m from a crossing counts as there
constexpr float kSwingRoom = 25.0f;    // m of street ahead a swing wants
constexpr float kLetGoBefore = 10.0f;  // m before the crossing the rope is let go
constexpr float kHangTime = 1.1f;      // s on the rope: through the bottom and rising
constexpr float kFlyTime = 0.3f;       // s between two swings
constexpr float kSwingWait = 1.0f;     // s of walking before a swing put off at a crossing
constexpr int kSwings = 2;
// The camera demo at the start, standing at the first crossing (s).
constexpr float kLockOnFrom = 0.3f;
constexpr float kLockOnUntil = 1.5f;
constexpr float kFirstPersonTaps[] = {2.0f, 4.0f};  // first person on, then off
constexpr float kDemoEnd = 4.5f;
constexpr float kSeeCriminal = 15.0f;    // m within which the autoplay goes for a criminal
constexpr float kStrikeReach = 1.3f;     // m from a criminal the hero stops and strikes
constexpr float kFightTime = 5.0f;       // s of one fight
constexpr float kFightCooldown = 20.0f;  // s between two fights
constexpr int kPressEvery = 15;          // frames between attack presses: each carries the combo on
}  // namespace

Autoplay::Autoplay(uint64_t seed, CityLayout city) : Autoplay(seed, city, gameTours(seed, city)) {}

Autoplay::Autoplay(uint64_t seed, CityLayout city, AutoplayTours tours)
    : random_(seed ^ 0x5eedu), city_(city), tours_(std::move(tours)) {}

const AutoplayTour* Autoplay::currentTour() const {
    return tourIndex_ < tours_.size() ? tours_[tourIndex_].get() : nullptr;
}

bool Autoplay::playTours(InputFrame& frame, World& world, SceneObject& hero) {
    for (; tourIndex_ < tours_.size(); ++tourIndex_) {
        AutoplayTour* tour = tours_[tourIndex_].get();
        if (tour && tour->fill(frame, world, hero)) return true;
    }
    return false;
}

SceneObject* Autoplay::hero(World& world) {
    if (!hero_) hero_ = world.find(ObjectNames::Hero);
    return hero_.get();
}

void Autoplay::fill(InputFrame& frame, World& world) {
    if (menus_.fill(frame, world)) return;
    dt_ = world.unscaledDeltaTime();
    SceneObject* h = hero(world);
    if (!h) return;
    elapsed_ += dt_;
    if (elapsed_ < kDemoEnd) {
        cameraDemo(frame);
        return;
    }
    // A criminal close by comes first; the tour goes on once the fight is over.
    const AutoplayTour* tour = currentTour();
    const bool tourFaces = tour && tour->facesCriminals();
    const bool fighting = !tourFaces && (action_ == Action::Fight || criminalNearby(world, *h));
    if (!fighting && playTours(frame, world, *h)) return;
    if (targetI_ < 0) {
        // Start from the crossing nearest the hero.
        Vector3 p = h->transform().position();
        fromI_ = std::clamp(static_cast<int>(std::lround((p.x - city_.streetWidth * 0.5f) / city_.pitch())),
                            0, city_.blocksX);
        fromJ_ = std::clamp(static_cast<int>(std::lround((p.z - city_.streetWidth * 0.5f) / city_.pitch())),
                            0, city_.blocksZ);
        targetI_ = fromI_;
        targetJ_ = fromJ_ + (fromJ_ < city_.blocksZ ? 1 : -1);
    }
    // Caught on a climbable wall on the way: climb back down to the street and jump off there.
    if (const auto* pc = h->getComponent<PlayerController>(); pc && pc->currentlyClimbingWall) {
        setClimbStick(frame, 0.0f, -1.0f);
        if (pc->grounded.currentlyGrounded && (letGoFrames_ = (letGoFrames_ + 1) % kPressEvery) == 0)
            frame.tap(InputButtons::Jump);
        return;
    }
    actionTime_ -= dt_;
    fightCooldown_ -= dt_;
    const bool noPause = tour && tour->fightsWithoutPause();
    if (action_ != Action::Swing && action_ != Action::Fight && (fightCooldown_ <= 0.0f || noPause) &&
        criminalNearby(world, *h)) {
        action_ = Action::Fight;
        actionTime_ = kFightTime;
        attackFrames_ = 0;
        attacks_ = 0;
    }
    if (action_ == Action::Fight) {
        fight(frame, world, *h);
        if (actionTime_ <= 0.0f) {
            fightCooldown_ = kFightCooldown;
            action_ = Action::Walk;
            actionTime_ = 2.0f;
        }
        return;
    }
    if (actionTime_ <= 0.0f) {
        chooseAction();
        Vector3 ahead = city_.crossing(targetI_, targetJ_) - h->transform().position();
        ahead.y = 0.0f;
        if (action_ == Action::Swing && (overRamp_ || ahead.magnitude() < kSwingRoom)) {
            // Close to a crossing: walk on into the next street and swing there.
            action_ = Action::Walk;
            actionTime_ = kSwingWait;
            swingWanted_ = true;
        }
    }
    if (action_ != Action::Pause) steer(frame, world, *h);
    act(frame, *h);
}

void Autoplay::cameraDemo(InputFrame& frame) {
    if (elapsed_ >= kLockOnFrom && elapsed_ < kLockOnUntil) frame.hold(InputButtons::Fire2);
    if (firstPersonTaps_ < 2 && elapsed_ >= kFirstPersonTaps[firstPersonTaps_]) {
        frame.tap(InputButtons::Fire3);
        ++firstPersonTaps_;
    }
}

void Autoplay::planSegment() {
    waypointCount_ = waypointIndex_ = 0;
    overRamp_ = false;
    // The city puts a ramp halfway along the streets that leave crossings (1, 4, 7 ...; even) along +z,
    // of 20 degrees where i + j is even: walkable, where the 30-degree ones slide the hero back down.
    bool north = targetJ_ == fromJ_ + 1 && targetI_ == fromI_;
    bool gentle = (fromI_ + fromJ_) % 2 == 0;
    if (!north || !gentle || fromI_ % 3 != 1 || fromJ_ % 2 != 0 || fromI_ >= city_.blocksX ||
        fromJ_ >= city_.blocksZ)
        return;
    Vector3 start = city_.crossing(fromI_, fromJ_);
    float mid = start.z + city_.pitch() * 0.5f;
    waypoints_[0] = {start.x - 3.5f, 0.0f, mid - 9.0f};  // line up with the ramp
    waypoints_[1] = {start.x - 3.5f, 0.0f, mid + 8.0f};  // off its high end
    waypointCount_ = 2;
    overRamp_ = true;
    ledgeJumped_ = false;
}

void Autoplay::steer(InputFrame& frame, World& world, SceneObject& hero) {
    Vector3 p = hero.transform().position();
    auto flat = [&](Vector3 target) {
        Vector3 d = target - p;
        d.y = 0.0f;
        return d;
    };
    while (waypointIndex_ < waypointCount_ && flat(waypoints_[waypointIndex_]).magnitude() < kArrive) {
        ++waypointIndex_;
        bestDistance_ = 1e9f;
        stuckTime_ = 0.0f;
    }
    Vector3 to = waypointIndex_ < waypointCount_ ? flat(waypoints_[waypointIndex_])
                                                 : flat(city_.crossing(targetI_, targetJ_));
    if (waypointIndex_ >= waypointCount_ && to.magnitude() < kArrive) {
        pickNextCrossing();
        planSegment();
        bestDistance_ = 1e9f;
        stuckTime_ = 0.0f;
        to = waypointCount_ > 0 ? flat(waypoints_[0]) : flat(city_.crossing(targetI_, targetJ_));
    }
    // Blocked (a wall, a steep ramp): give up on this goal and head back.
    float distance = to.magnitude();
    if (distance < bestDistance_ - 1.0f) {
        bestDistance_ = distance;
        stuckTime_ = 0.0f;
    } else if ((stuckTime_ += dt_) > 5.0f) {
        std::swap(targetI_, fromI_);
        std::swap(targetJ_, fromJ_);
        waypointCount_ = waypointIndex_ = 0;
        overRamp_ = false;
        bestDistance_ = 1e9f;
        stuckTime_ = 0.0f;
        to = flat(city_.crossing(targetI_, targetJ_));
    }
    pushStick(frame, world, hero, to);
}

void Autoplay::pushStick(InputFrame& frame, World& world, SceneObject& hero, Vector3 to) {
    // The stick is relative to the view: turn the world direction into the camera's yaw frame. On the
    // rope it steers in the hero's own frame.
    setStickToward(frame, to, hanging() ? hero.transform().eulerAngles().y : cameraYaw(world));
}

SceneObject* Autoplay::criminalNearby(World& world, SceneObject& hero) {
    if ((criminalLookUp_ -= dt_) <= 0.0f) {
        criminalLookUp_ = 0.5f;
        criminal_ = nullptr;
        float best = kSeeCriminal;
        for (SceneObject* o : world.findAllWithTag(Tags::Criminal)) {
            const EnemyAI* enemy = o->getComponent<EnemyAI>();
            const float d = (o->transform().position() - hero.transform().position()).magnitude();
            if (enemy && !enemy->dead && d < best) {
                best = d;
                criminal_ = o;
            }
        }
    }
    const SceneObject* c = criminal_.get();
    const EnemyAI* enemy = c ? c->getComponent<EnemyAI>() : nullptr;
    return enemy && !enemy->dead ? criminal_.get() : nullptr;
}

void Autoplay::fight(InputFrame& frame, World& world, SceneObject& hero) {
    SceneObject* target = criminalNearby(world, hero);
    if (!target) {
        actionTime_ = 0.0f;
        return;
    }
    Vector3 to = target->transform().position() - hero.transform().position();
    to.y = 0.0f;
    if (to.magnitude() > kStrikeReach) {
        pushStick(frame, world, hero, to);
        return;
    }
    // Close enough: a combo of punches and kicks, then, once the combo's clip has stopped, a sword
    // swing (it is refused while a punch's clip still runs).
    const bool sword = attacks_ % 6 == 5;
    const int wait = sword ? 40 : (attacks_ % 6 == 0 && attacks_ > 0 ? 50 : kPressEvery);
    if (++attackFrames_ < wait) return;
    attackFrames_ = 0;
    frame.tap(sword ? InputButtons::Fire2 : InputButtons::Fire1);
    ++attacks_;
}

void Autoplay::pickNextCrossing() {
    // A neighbouring crossing, never straight back unless it is a dead end.
    const int di[] = {1, -1, 0, 0}, dj[] = {0, 0, 1, -1};
    int options[4], count = 0;
    for (int k = 0; k < 4; ++k) {
        int i = targetI_ + di[k], j = targetJ_ + dj[k];
        if (i < 0 || j < 0 || i > city_.blocksX || j > city_.blocksZ) continue;
        if (i == fromI_ && j == fromJ_) continue;
        options[count++] = k;
    }
    fromI_ = targetI_;
    fromJ_ = targetJ_;
    if (count == 0) {
        std::swap(targetI_, fromI_);
        std::swap(targetJ_, fromJ_);
        return;
    }
    int k = options[random_.range(0, count - 1)];
    targetI_ += di[k];
    targetJ_ += dj[k];
}

void Autoplay::chooseAction() {
    int roll = random_.range(0, 11);
    // A swing one time in four.
    if (roll >= 9 || swingWanted_) {
        swingWanted_ = false;
        action_ = Action::Swing;
        actionTime_ = 8.0f;
        swingPhase_ = SwingPhase::TakeOff;
        swingTime_ = 0.0f;
        swingsLeft_ = kSwings;
        holdFrames_ = 0;
        doubleJumped_ = false;
        return;
    }
    if (roll < 4) {
        action_ = Action::Walk;
        actionTime_ = random_.range(2.0f, 5.0f);
    } else if (roll < 5) {
        action_ = Action::Pause;
        actionTime_ = random_.range(0.5f, 1.5f);
    } else if (roll < 8) {
        action_ = Action::ChainJump;
        actionTime_ = 4.0f;
        jumpsLeft_ = 3;
        holdFrames_ = 0;
    } else {
        action_ = Action::DoubleJump;
        actionTime_ = 3.0f;
        tookOff_ = false;
        doubleJumped_ = false;
        holdFrames_ = 0;
    }
}

void Autoplay::act(InputFrame& frame, SceneObject& hero) {
    auto* pc = hero.getComponent<PlayerController>();
    if (!pc) return;
    bool grounded = pc->grounded.currentlyGrounded;
    if (action_ == Action::ChainJump) jumpChain(frame, grounded);
    if (action_ == Action::DoubleJump) doubleJump(frame, grounded, pc->moveDirection.y);
    if (overRamp_) ledgeJump(frame, grounded, pc->moveDirection.y);
    if (action_ == Action::Swing) swing(frame, hero, pc->moveDirection.y);
    wasGrounded_ = grounded;
}

void Autoplay::jumpChain(InputFrame& frame, bool grounded) {
    // The ground jump goes off on the release: hold for a few frames, let go, and again on landing.
    if (jumpsLeft_ <= 0 || !grounded) return;
    if (holdFrames_ < 3) {
        frame.hold(InputButtons::Jump);
        ++holdFrames_;
        return;
    }
    holdFrames_ = 0;
    --jumpsLeft_;
}

void Autoplay::doubleJump(InputFrame& frame, bool grounded, float verticalSpeed) {
    if (!tookOff_) {
        if (!grounded) return;
        if (holdFrames_ < 3) {
            frame.hold(InputButtons::Jump);
            ++holdFrames_;
        } else {
            tookOff_ = true;
        }
        return;
    }
    // At the top of the first jump, press again.
    if (!doubleJumped_ && !grounded && verticalSpeed <= 0.5f) {
        frame.tap(InputButtons::Jump);
        doubleJumped_ = true;
    }
}

void Autoplay::ledgeJump(InputFrame& frame, bool grounded, float verticalSpeed) {
    // Walked off the ramp's end: falling without a jump, so press for the double jump.
    if (!ledgeJumped_ && !grounded && verticalSpeed < -1.0f && waypointIndex_ >= 1) {
        frame.tap(InputButtons::Jump);
        ledgeJumped_ = true;
    }
}

void Autoplay::swing(InputFrame& frame, SceneObject& hero, float verticalSpeed) {
    const WebMechanics* web = hero.getComponent<WebMechanics>();
    if (!web) return;
    const bool grounded = GroundDetection::reportsGround(web->Secondary_Ground_Detector.get());
    Vector3 ahead = city_.crossing(targetI_, targetJ_) - hero.transform().position();
    ahead.y = 0.0f;
    swingTime_ += dt_;
    switch (swingPhase_) {
        case SwingPhase::TakeOff:
            // A jump and a double jump first, as a player would: the rope dips under its start.
            if (holdFrames_ < 3) {
                frame.hold(InputButtons::Jump);
                ++holdFrames_;
            } else if (!doubleJumped_ && !grounded && verticalSpeed <= 0.5f) {
                frame.tap(InputButtons::Jump);
                doubleJumped_ = true;
            } else if ((doubleJumped_ && verticalSpeed <= 0.5f) || swingTime_ > 1.5f) {
                swingPhase_ = SwingPhase::Hang;
                swingTime_ = 0.0f;
            }
            break;
        case SwingPhase::Hang:
            frame.holdKey(KeyCode::Web);
            if (swingTime_ > kHangTime || ahead.magnitude() < kLetGoBefore) {
                swingPhase_ = SwingPhase::Fly;
                swingTime_ = 0.0f;
                --swingsLeft_;
            }
            break;
        case SwingPhase::Fly:
            if (swingTime_ <= kFlyTime) break;
            swingTime_ = 0.0f;
            if (swingsLeft_ > 0 && ahead.magnitude() > kSwingRoom) {
                swingPhase_ = SwingPhase::Hang;
            } else {
                action_ = Action::Walk;
                actionTime_ = 2.0f;
            }
            break;
    }
}

}  // namespace ch
