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

/// The hero root as the game scene sets it up, for tests: an object "PlayerController" on the
/// probe-ignored layer with a capsule body (pivot at the feet), the movement controller, the combat
/// component and the fight sensors, flagged to survive the removal of whatever it rides.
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
};

inline constexpr int kHeroLayer = Layers::IgnoreProbes;
inline constexpr int kWaterLayer = Layers::Water;

/// Builds the hero into `world`; call it inside a build scope (`TestWorld::build`).
Hero buildHero(World& world, const HeroSetup& setup = {});

}  // namespace ch::test
