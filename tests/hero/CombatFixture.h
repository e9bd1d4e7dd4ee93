#pragma once

#include <string>

#include "content/HeroRig.h"
#include "platform/math/Vector3.h"
#include "support/TestWorld.h"

namespace ch {
class Animator;
class EnemyAI;
class EnemyDetection;
class FightMechanics;
class FreezePlayer;
class GroundDetection;
class PlayerAttack;
class PlayerController;
class PlayerStatus;
class WebMechanics;
}  // namespace ch

namespace ch::test {

/// A wide street with the game's whole hero rig (combat, status, ragdolls), the game scene's displays
/// with the pause owner and the end screens, and optionally the dummy criminal standing ahead of the hero.
struct CombatStreet {
    struct Setup {
        Vector3 hero{0.0f, 0.05f, 0.0f};
        /// Where the criminal stands (none when `criminal` is false).
        bool criminal = false;
        Vector3 criminalAt{0.0f, 0.0f, 1.2f};
    };

    explicit CombatStreet(const Setup& setup);
    CombatStreet() : CombatStreet(Setup{}) {}

    TestWorld t;
    HeroRig rig;
    SceneObject* hero = nullptr;
    SceneObject* criminal = nullptr;
    SceneObject* diedCanvas = nullptr;
    SceneObject* missionFailedCanvas = nullptr;
    SceneObject* manageHUD = nullptr;
    FightMechanics* fight = nullptr;
    PlayerAttack* attack = nullptr;
    PlayerStatus* status = nullptr;
    FreezePlayer* freeze = nullptr;
    PlayerController* controller = nullptr;
    WebMechanics* web = nullptr;
    GroundDetection* ground = nullptr;
    EnemyDetection* detector = nullptr;
    Animator* animator = nullptr;

    /// Frames of 1/60 s.
    void frames(int n = 1) { t.step(n); }
    /// The state layer 0 of the hero's animator plays or fades into.
    std::string heroState() const;
    EnemyAI& enemy() const;
};

}  // namespace ch::test
