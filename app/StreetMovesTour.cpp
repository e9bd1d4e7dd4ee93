#include "app/StreetMovesTour.h"

#include "contract/AnimationNames.h"
#include "contract/InputNames.h"
#include "contract/Tags.h"
#include "hero/DragEnemyDetection.h"
#include "hero/GroundDetection.h"
#include "hero/PropSwingMechanics.h"
#include "hero/WebDragMechanic.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "player_controller/PlayerController.h"
#include "world/EnemyAI.h"

namespace ch {

namespace {
constexpr float kGiveUp = 4.0f;       // s a step may take before the tour moves on
constexpr float kWalkGiveUp = 15.0f;  // s a walk to the next grounds may take
constexpr float kJumpAt = 2.3f;       // m from the pole where the run-up jumps
constexpr float kRunUp = 16.0f;       // m of run-up to the pole: the camera comes round behind
constexpr float kWallRunTime = 0.6f;  // s along the wall before the stick is let go
constexpr float kDragReach = 20.0f;   // m ahead the drag sensor reaches
constexpr float kAimGiveUp = 8.0f;    // s of waiting for a criminal in the drag sensor
constexpr int kOffWall = 40;          // frames without input after letting go of a wall
constexpr float kFacing = 20.0f;      // degrees off a criminal that count as facing it
constexpr float kBlocked = 0.6f;      // s without getting closer before a walk steps aside
constexpr float kStepAside = 0.5f;    // s of the step aside
/// Frames after a jump's press at which a hero still on the ground presses again (the pause menu may
/// have taken the first).
constexpr int kJumpAgain = 20;
constexpr int kJumpHold = 3;     // frames "Jump" is held for a ground jump
constexpr int kPunchEvery = 12;  // frames between punches in the air fight

EnemyAI* liveEnemy(SceneObject* o) {
    EnemyAI* enemy = o ? o->getComponentInParent<EnemyAI>() : nullptr;
    return enemy && !enemy->dead ? enemy : nullptr;
}

/// The criminal the hero's drag sensor holds, when it is alive and on its feet.
SceneObject* dragTarget(const SceneObject& hero) {
    const auto* drag = hero.getComponent<WebDragMechanic>();
    const DragEnemyDetection* sensor = drag ? drag->dragEnemyDetector.get() : nullptr;
    SceneObject* target = sensor ? sensor->enemyDetected.get() : nullptr;
    const EnemyAI* enemy = liveEnemy(target);
    return enemy && !enemy->isRagdoll ? target : nullptr;
}

SceneObject* nearestCriminal(World& world, const SceneObject& hero) {
    SceneObject* best = nullptr;
    float bestDistance = 1e9f;
    for (SceneObject* o : world.findAllWithTag(Tags::Criminal)) {
        const EnemyAI* enemy = liveEnemy(o);
        const float d = Vector3::Distance(o->transform().position(), hero.transform().position());
        if (enemy && !enemy->isRagdoll && d < bestDistance) {
            best = o;
            bestDistance = d;
        }
    }
    return best;
}

bool airborne(const SceneObject& hero) {
    const auto* drag = hero.getComponent<WebDragMechanic>();
    return drag && GroundDetection::reportsAir(drag->secondaryGroundDetector.get());
}

bool runningAlongAWall(const SceneObject& hero) {
    const Animator* animator = hero.getComponent<Animator>();
    if (!animator) return false;
    const AnimatorStateInfo state = animator->getCurrentAnimatorStateInfo(0);
    return state.isName(AnimStates::SideRunLeft) || state.isName(AnimStates::SideRunRight);
}
}  // namespace

StreetMovesTour::StreetMovesTour(uint64_t seed, const CityLayout& city) {
    Random random(seed ^ 0x57eeu);
    const int i = city.blocksX / 2, j = city.blocksZ / 2;
    const Vector3 start = city.crossing(i, j);
    // Up the street along +x, a little off its middle.
    dragGround_ =
        start + Vector3{city.streetWidth + random.range(0.0f, 4.0f), 0.0f, random.range(-2.0f, 0.0f)};
    // The pole on the corner of the block ahead, beside the block's wall along the street: run up to
    // it along that wall and go on along it from the throw.
    pole_ = city.streetPoleFoot(i, j);
    alongWall_ = {1.0f, 0.0f, 0.0f};
}

void StreetMovesTour::next(Step step) {
    StepTour::next(step);
    closest_ = 1e9f;
    blockedTime_ = 0.0f;
}

bool StreetMovesTour::walkTo(InputFrame& frame, World& world, const SceneObject& hero, Vector3 target,
                             float reach) {
    Vector3 to = target - hero.transform().position();
    to.y = 0.0f;
    const float distance = to.magnitude();
    if (distance < reach) return true;
    // Blocked (a criminal in the way): step aside for a moment, then head on.
    if (distance < closest_ - 0.3f) {
        closest_ = distance;
        blockedTime_ = 0.0f;
    } else {
        blockedTime_ += world.unscaledDeltaTime();
    }
    if (blockedTime_ > kBlocked) {
        to = Vector3::Cross(Vector3::up(), to);
        if (blockedTime_ > kBlocked + kStepAside) {
            blockedTime_ = 0.0f;
            closest_ = distance;
        }
    }
    setStickToward(frame, to, cameraYaw(world));
    return false;
}

bool StreetMovesTour::fill(InputFrame& frame, World& world, SceneObject& hero) {
    if (step_ == Step::Done) return false;
    const PlayerController* pc = hero.getComponent<PlayerController>();
    const auto* swing = hero.getComponent<PropSwingMechanics>();
    if (!pc || !swing) return false;
    countFrame(world);
    const bool grounded = pc->grounded.currentlyGrounded;
    const float yaw = cameraYaw(world);
    float giveUp = kGiveUp;
    // Walked into a building's face, the hero climbs it: let go with a jump (this tour has no
    // climbing), then leave the stick alone until it is down again.
    if (pc->currentlyClimbingWall && offWallFrames_ <= 0) {
        frame.tap(InputButtons::Jump);
        offWallFrames_ = kOffWall;
    }
    if (offWallFrames_ > 0) {
        if (--offWallFrames_ > 0 && !grounded) return true;
        offWallFrames_ = 0;
    }

    switch (step_) {
        case Step::WalkToDrag:
            giveUp = kWalkGiveUp;
            if (walkTo(frame, world, hero, dragGround_, 1.0f)) next(Step::AimDrag);
            break;
        case Step::AimDrag: {
            // Face the nearest criminal until the drag sensor holds one, then pull it in.
            if (grounded && frames_ > 5 && dragTarget(hero)) {
                frame.tap(InputButtons::WebDrag);
                next(Step::Dragging);
                break;
            }
            // None near (all beaten, or kept behind a building): on to the pole.
            SceneObject* criminal = nearestCriminal(world, hero);
            if (!criminal || Vector3::Distance(criminal->transform().position(),
                                               hero.transform().position()) > kDragReach) {
                next(Step::WalkToPole);
                break;
            }
            // Criminals run at the hero: it only turns to the nearest (a short push of the stick),
            // as a walk after one by a wall ends on the wall.
            giveUp = kAimGiveUp;
            Vector3 to = criminal->transform().position() - hero.transform().position();
            to.y = 0.0f;
            if (Vector3::Angle(hero.transform().forward(), to) > kFacing) setStickToward(frame, to, yaw);
            break;
        }
        case Step::Dragging:
            if (const auto* drag = hero.getComponent<WebDragMechanic>();
                !drag || (!drag->dragged && time_ > 0.3f))
                next(Step::TakeOff);
            break;
        case Step::TakeOff:
            // The criminal back on its feet in front of the hero: jump at it.
            if (jumpFrames_ < 0 && !dragTarget(hero)) break;
            if (jumpFrames_ < 0 || (grounded && frames_ - jumpFrames_ > kJumpAgain)) jumpFrames_ = frames_;
            if (frames_ - jumpFrames_ < kJumpHold) frame.hold(InputButtons::Jump);
            if (airborne(hero) && frames_ - jumpFrames_ > kJumpHold) {
                jumpFrames_ = -1;
                next(Step::AirDrag);
            }
            break;
        case Step::AirDrag:
            if (dragTarget(hero)) {
                frame.tap(InputButtons::WebDrag);
                next(Step::AirFight);
            } else if (landed(grounded, time_)) {
                next(Step::WalkToPole);
            }
            break;
        case Step::AirFight:
            if (frames_ % kPunchEvery == 0) frame.tap(InputButtons::Fire1);
            if (grounded && time_ > 0.5f) next(Step::WalkToPole);
            break;
        case Step::WalkToPole:
            giveUp = kWalkGiveUp;
            if (walkTo(frame, world, hero, pole_ - alongWall_ * kRunUp, 0.6f)) next(Step::RunAtPole);
            break;
        case Step::RunAtPole: {
            Vector3 to = pole_ - hero.transform().position();
            to.y = 0.0f;
            setStickToward(frame, jumpFrames_ < 0 ? to : alongWall_, yaw);
            if (grounded && to.magnitude() < kJumpAt &&
                (jumpFrames_ < 0 || frames_ - jumpFrames_ > kJumpAgain))
                jumpFrames_ = frames_;
            if (jumpFrames_ >= 0 && frames_ - jumpFrames_ < kJumpHold) frame.hold(InputButtons::Jump);
            if (swing->Prop_Swinging) {
                jumpFrames_ = -1;
                next(Step::OnPole);
            }
            break;
        }
        case Step::OnPole:
            // Thrown on along the block's wall.
            setStickToward(frame, alongWall_, yaw);
            if (!swing->Prop_Swinging) next(Step::Thrown);
            break;
        case Step::Thrown:
            setStickToward(frame, alongWall_, yaw);
            if (runningAlongAWall(hero))
                next(Step::WallRun);
            else if (time_ > 1.5f)
                next(Step::Fall);
            break;
        case Step::WallRun:
            setStickToward(frame, alongWall_, yaw);
            if (time_ > kWallRunTime || !runningAlongAWall(hero)) next(Step::Fall);
            break;
        case Step::Fall:
            if (landed(grounded, time_)) next(Step::Done);
            break;
        case Step::Done:
            break;
    }
    if (time_ > giveUp && step_ != Step::Done) {
        // A stuck drag moves on to the pole; a stuck walk or fall ends the tour, anything else falls.
        if (step_ <= Step::AirFight)
            next(Step::WalkToPole);
        else if (step_ == Step::WalkToPole || step_ == Step::Fall)
            next(Step::Done);
        else
            next(Step::Fall);
    }
    return step_ != Step::Done;
}

}  // namespace ch
