#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>

#include "hero/GroundDetection.h"
#include "hero/WebMechanics.h"
#include "platform/core/World.h"
#include "player_controller/PlayerController.h"

namespace ch {

namespace {
constexpr float kArrive = 2.5f;      // m from a crossing counts as there
constexpr float kSwingRoom = 25.0f;  // m of street ahead a swing wants
constexpr float kHangTime = 1.1f;    // s on the rope: through the bottom and rising
constexpr float kFlyTime = 0.3f;     // s between two swings
constexpr int kSwings = 3;
}  // namespace

SceneObject* Autoplay::hero(World& world) {
    if (!hero_) hero_ = world.find("PlayerController");
    return hero_.get();
}

void Autoplay::fill(InputFrame& frame, World& world) {
    dt_ = world.unscaledDeltaTime();
    SceneObject* h = hero(world);
    if (!h) return;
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
    actionTime_ -= dt_;
    if (actionTime_ <= 0.0f) {
        chooseAction();
        Vector3 ahead = city_.crossing(targetI_, targetJ_) - h->transform().position();
        ahead.y = 0.0f;
        if (action_ == Action::Swing && ahead.magnitude() < kSwingRoom) action_ = Action::Walk;
    }
    if (action_ != Action::Pause) steer(frame, world, *h);
    act(frame, *h);
}

void Autoplay::steer(InputFrame& frame, World& world, SceneObject& hero) {
    Vector3 p = hero.transform().position();
    Vector3 target = city_.crossing(targetI_, targetJ_);
    Vector3 to = target - p;
    to.y = 0.0f;
    if (to.magnitude() < kArrive) {
        pickNextCrossing();
        to = city_.crossing(targetI_, targetJ_) - p;
        to.y = 0.0f;
    }
    // The stick is relative to the view: turn the world direction into the camera's yaw frame. On the
    // rope it steers in the hero's own frame.
    float frameYaw = 0.0f;
    if (hanging())
        frameYaw = hero.transform().eulerAngles().y;
    else if (SceneObject* cam = world.find("PlayerCamera"))
        frameYaw = cam->transform().eulerAngles().y;
    Vector3 local = Quaternion::Euler(0.0f, -frameYaw, 0.0f) * to.normalized();
    frame.setAxis("Horizontal", local.x);
    frame.setAxis("Vertical", local.z);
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
    int roll = random_.range(0, 9);
    if (roll >= 8) {
        action_ = Action::Swing;
        actionTime_ = 8.0f;
        swingPhase_ = SwingPhase::TakeOff;
        swingTime_ = 0.0f;
        swingsLeft_ = kSwings;
        holdFrames_ = 0;
        return;
    }
    if (roll < 4) {
        action_ = Action::Walk;
        actionTime_ = random_.range(2.0f, 5.0f);
    } else if (roll < 5) {
        action_ = Action::Pause;
        actionTime_ = random_.range(0.5f, 1.5f);
    } else if (roll < 7) {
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
    if (action_ == Action::Swing) swing(frame, hero);
    wasGrounded_ = grounded;
}

void Autoplay::jumpChain(InputFrame& frame, bool grounded) {
    // The ground jump goes off on the release: hold for a few frames, let go, and again on landing.
    if (jumpsLeft_ <= 0 || !grounded) return;
    if (holdFrames_ < 3) {
        frame.hold("Jump");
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
            frame.hold("Jump");
            ++holdFrames_;
        } else {
            tookOff_ = true;
        }
        return;
    }
    // At the top of the first jump, press again.
    if (!doubleJumped_ && !grounded && verticalSpeed <= 0.5f) {
        frame.tap("Jump");
        doubleJumped_ = true;
    }
}

void Autoplay::swing(InputFrame& frame, SceneObject& hero) {
    const WebMechanics* web = hero.getComponent<WebMechanics>();
    if (!web) return;
    const SceneObject* sensor = web->Secondary_Ground_Detector.get();
    const GroundDetection* ground = sensor ? sensor->getComponent<GroundDetection>() : nullptr;
    const bool grounded = ground && ground->isGrounded;
    swingTime_ += dt_;
    switch (swingPhase_) {
        case SwingPhase::TakeOff:
            // Jump first, as a player would; web from the street if the jump does not come.
            if (holdFrames_ < 3) {
                frame.hold("Jump");
                ++holdFrames_;
            } else if (!grounded || swingTime_ > 0.5f) {
                swingPhase_ = SwingPhase::Hang;
                swingTime_ = 0.0f;
            }
            break;
        case SwingPhase::Hang:
            frame.holdKey(KeyCode::Web);
            if (swingTime_ > kHangTime) {
                swingPhase_ = SwingPhase::Fly;
                swingTime_ = 0.0f;
                --swingsLeft_;
            }
            break;
        case SwingPhase::Fly:
            if (swingTime_ <= kFlyTime) break;
            swingTime_ = 0.0f;
            if (swingsLeft_ > 0) {
                swingPhase_ = SwingPhase::Hang;
            } else {
                action_ = Action::Walk;
                actionTime_ = 2.0f;
            }
            break;
    }
}

}  // namespace ch
