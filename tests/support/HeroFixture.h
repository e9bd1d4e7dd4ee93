#pragma once

#include <functional>

#include "contract/Layers.h"
#include "platform/core/World.h"
#include "platform/math/Vector3.h"

namespace ch {
class CharacterBody;
class EnemyDetection;
class FightMechanics;
class PlayerController;
class SimpleGroundDetection;
}  // namespace ch

namespace ch::test {

/// The game's hero (built by the game's hero builder) as the movement tests want it: the root
/// "PlayerController" on the probe-ignored layer with its capsule body (pivot at the feet), the
/// movement controller with its records' defaults, the combat component and the sensors without
/// their volumes; no look, camera or web rig.
struct Hero {
    SceneObject* root = nullptr;
    PlayerController* controller = nullptr;
    CharacterBody* body = nullptr;
    FightMechanics* fight = nullptr;
    EnemyDetection* enemyDetector = nullptr;
    SimpleGroundDetection* fightGround = nullptr;
};

struct HeroSetup {
    Vector3 position{};
    float radius = 0.27f;
    float height = 1.8f;
    /// Wire `enemyDetectorScript` and `fightGroundDetection` to the sensors (the scene's duty).
    bool wireSensors = true;
    /// Scene values of the controller, applied before its creation step.
    std::function<void(PlayerController&)> configure{};
    /// Let the combat and the fight facing run. Off, they hold still, so that the movement tests can
    /// write the fight state by hand.
    bool fightRuns = false;
};

inline constexpr int kHeroLayer = Layers::IgnoreProbes;
inline constexpr int kWaterLayer = Layers::Water;

/// Builds the hero into `world`; call it inside a build scope (`TestWorld::build`).
Hero buildHero(World& world, const HeroSetup& setup = {});

}  // namespace ch::test
