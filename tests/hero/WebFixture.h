#pragma once

#include <vector>

#include "contract/InputNames.h"
#include "platform/core/Component.h"
#include "platform/input/TouchInput.h"
#include "platform/math/Vector3.h"
#include "support/GameHeroScene.h"

namespace ch {
class Animator;
class GroundDetection;
class PlayerController;
class RigidBody;
class RopeMechanics;
class WebMechanics;
class WebRays;
class WebTouch;
}  // namespace ch

namespace ch::test {

/// Counts the controller's boost requests (`Extra_Jump`): after each physics step of the web swing it
/// takes the request, and hands it back before the controller's frame step serves it.
class BoostRequestCounter : public Component {
    CH_COMPONENT(BoostRequestCounter)
  public:
    int requests = 0;
    int executionOrder() const override { return 50; }
    void onPhysicsStep() override;
    void onFrame() override;

  private:
    bool taken_ = false;
};

/// A street along +z with the ground on layer "Default" and climbable buildings ("Vines", layer
/// "Building") beside it, and the game's whole hero rig with its rope rig standing or hanging in it.
struct WebStreet : GameHeroScene {
    struct Building {
        Vector3 center;
        Vector3 size;
    };
    struct Setup {
        Vector3 hero{0.0f, 0.05f, 0.0f};
        /// Default: one tall building whose wall is 7 m to the right of the street's middle.
        std::vector<Building> buildings{rightWall(7.0f)};
    };
    /// A tall building along the street whose wall is `distance` to the right (or the left) of x = 0.
    static Building rightWall(float distance) {
        return {{distance + 10.0f, 20.0f, 0.0f}, {20.0f, 40.0f, 400.0f}};
    }
    static Building leftWall(float distance) {
        return {{-distance - 10.0f, 20.0f, 0.0f}, {20.0f, 40.0f, 400.0f}};
    }
    static Setup inTheAir(float height = 12.0f) {
        Setup s;
        s.hero.y = height;
        return s;
    }
    /// `inTheAir`, with the building out of the web's reach (its wall 40 m off): an empty street.
    static Setup farFromWalls(float height) {
        Setup s = inTheAir(height);
        s.buildings = {rightWall(40.0f)};
        return s;
    }

    explicit WebStreet(const Setup& setup);
    WebStreet() : WebStreet(Setup{}) {}

    WebRays* rays = nullptr;
    WebTouch* touch = nullptr;
    GroundDetection* ground = nullptr;
    RigidBody* bone = nullptr;
    RopeMechanics* rope = nullptr;
    Animator* animator = nullptr;
    BoostRequestCounter* boosts = nullptr;

    void holdWeb(bool held = true, int key = KeyCode::Web) { t.input().holdKey(key, held); }
    void releaseWeb() { holdWeb(false); }
    /// Holds the web key for `n` physics steps (the first one starts the swing when it may), then lets
    /// it go and runs the release step.
    void press(int n) {
        holdWeb();
        steps(n);
        releaseWeb();
        steps(1);
    }
    /// Puts the hero down on the street and runs until the web swing has seen its ground sensor report
    /// ground.
    void land();
    /// `land`, then the touchdown's landing animation and hold run out.
    void landAndRecover();
    /// The name of the state layer 0 of the hero's animator plays or fades into.
    std::string heroState() const;
};

}  // namespace ch::test
