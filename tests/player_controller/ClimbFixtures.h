#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "MovementFixtures.h"
#include "contract/InputNames.h"
#include "contract/Tags.h"

namespace ch::test {

inline constexpr float kWallGap = 0.3f;  // from the hero's position to the climbable face, ahead (+z)

struct ClimbSetup {
    float gap = kWallGap;
    float wallHeight = 10.0f;
    float wallWidth = 4.0f;
    float wallThickness = 0.4f;
    float wallBottom = 0.0f;
    std::string tag = Tags::Climbable;
    bool floor = true;
    float heroX = 0.0f;  // where the hero's feet are
    float heroHeight = 0.0f;
    float yaw = 0.0f;  // degrees the hero is turned from facing the wall
    std::function<void(World&)> extra{};
    float radius = 0.27f;
    std::function<void(PlayerController&)> configure{};
};

/// A floor with its top at 0, a wall (4 m wide by default) whose face is `gap` ahead of the origin,
/// and the hero facing it with a profile for walls (no snap toward the wall's middle, which would
/// pull a rigid body into it).
inline std::unique_ptr<HeroScene> climbScene(const ClimbSetup& setup) {
    auto scene = std::make_unique<HeroScene>(
        [&](World& w) {
            if (setup.floor) addBox(w, "Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
            addBox(w, "Wall",
                   {0.0f, setup.wallBottom + setup.wallHeight * 0.5f, setup.gap + setup.wallThickness * 0.5f},
                   {setup.wallWidth, setup.wallHeight, setup.wallThickness}, setup.tag);
            if (setup.extra) setup.extra(w);
        },
        HeroSetup{.position = {setup.heroX, setup.heroHeight, 0.0f},
                  .radius = setup.radius,
                  .configure = [&](PlayerController& pc) {
                      pc.climbing = {climbingProfile(Tags::Climbable)};
                      pc.climbing[0]->snapToCenterOfObject = false;
                      if (setup.configure) setup.configure(pc);
                  }});
    if (setup.yaw != 0.0f) scene->body().setRotation(Quaternion::Euler(0.0f, setup.yaw, 0.0f));
    return scene;
}

/// The stick's value and raw value on both axes.
inline void setStick2(HeroScene& s, float horizontal, float vertical) {
    s.t.input().setStick(horizontal, vertical);
    s.t.input().setRawAxis(InputAxes::Horizontal, horizontal);
    s.t.input().setRawAxis(InputAxes::Vertical, vertical);
}

/// The stick's raw vertical only (no movement of its own) while the pusher presses the hero into the
/// wall: the contact grab's gate without a walk.
inline void pressIntoWall(HeroScene& s, float rawVertical) {
    s.t.input().setStick(0.0f, 0.0f);
    s.t.input().setRawAxis(InputAxes::Vertical, rawVertical);
    s.pusher->push = {0.0f, 0.0f, 0.05f};
}

inline void grab(HeroScene& s, float rawVertical) {
    pressIntoWall(s, rawVertical);
    ASSERT_GT(s.physicsStepsUntil([&] { return s.pc().currentlyClimbingWall; }, 20), 0);
    s.pusher->push = Vector3::zero();
}

inline void setStick(HeroScene& s, float vertical) {
    s.t.input().setStick(0.0f, vertical);
    s.t.input().setRawAxis(InputAxes::Vertical, vertical);
}

}  // namespace ch::test
