#pragma once

#include <vector>

#include "content/HeroRig.h"
#include "platform/math/Vector3.h"
#include "support/TestWorld.h"

namespace ch {
class PlayerController;
class WebMechanics;
}  // namespace ch

namespace ch::test {

/// The game's whole hero rig (the game's builder) on the city's ground, with the layer names
/// registered: the base of the hero tests' scenes.
struct GameHeroScene {
    struct Box {
        Vector3 center;
        Vector3 size;
    };

    TestWorld t;
    HeroRig rig;
    SceneObject* hero = nullptr;
    PlayerController* controller = nullptr;
    WebMechanics* web = nullptr;

    /// Frames of exactly one physics step each.
    void steps(int n) { t.physicsSteps(n); }
    /// Taps `button` in the next frame of one physics step and runs it.
    void tapStep(const std::string& button) { t.tap(button, 1, World::kFixedDeltaTime); }

  protected:
    GameHeroScene();
    /// Into the world being built: the ground of `groundSize` with its top at height 0.
    static void buildGround(World& w, Vector3 groundSize);
    /// Into the world being built: the hero rig standing at `at`.
    void buildHero(World& w, Vector3 at);
};

}  // namespace ch::test
