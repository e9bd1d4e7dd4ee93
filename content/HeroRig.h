#pragma once

#include <functional>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace ch {

class PlayerController;
class SceneObject;
class World;

/// The hero as the game scene holds it: the root "PlayerController" (capsule body with its pivot at
/// the feet, movement controller, combat, animator) and its sensors on child objects, all on the
/// probe-ignored layer, wired to each other and to the camera, with the game's tuning.
struct HeroRig {
    SceneObject* root = nullptr;
    SceneObject* camera = nullptr;
    SceneObject* rope = nullptr;      // the rope rig, on only while the hero swings
    SceneObject* ropeBone = nullptr;  // the pendulum bone the hero hangs under
};

/// The rope rig's pendulum, in the hero's frame at the start of a swing (feet at the origin, +z ahead).
///
/// The anchor leans 16 degrees ahead: the hero drops 0.6 m, passes under it half a second in and
/// rises beyond, about 12 m ahead and above its start without the stick. The lean is small because
/// the bone has no collider: the rope is rigid, so a solid bob would jam against the street, and a
/// swing from the top of a jump must clear it. The mass sets both pushes: the start's 870 N over one
/// step gives 8.7 m/s, the stick's 30 to 35 N s per second 15 to 17 m/s^2, enough to drive the swing,
/// circling over the anchor only when held for two seconds. The drag keeps chained pushes from
/// running away.
struct RopeRigSettings {
    Vector3 anchor{0.0f, 16.0f, 4.5f};  // the fixed point the bone swings from
    float boneOffset = 1.0f;            // the bone's centre of mass along the rope above the feet
    float mass = 2.0f;                  // kg
    float drag = 0.3f;                  // per second
    float angularDrag = 2.0f;           // per second
};
const RopeRigSettings& ropeRigSettings();

/// What of the hero to build. The game builds all of it; a test leaves out what its fixture does not
/// need, so that what it builds is the game's own hero.
struct HeroRigOptions {
    Vector3 position{};
    Quaternion rotation = Quaternion::identity();
    /// m. With the body's skin (0.08 m) the hero rests 0.32 m from a wall: within the third of a metre
    /// the climbing side probes reach (so it turns into an inner corner) and short of the 0.35 m at
    /// which a climber counts as drifted off its wall.
    float radius = 0.24f;
    /// m, feet to head.
    float height = 1.8f;
    /// m the capsule climbs without a jump.
    float stepOffset = 0.3f;
    /// Parts to build besides the body, its sensors and the movement controller.
    bool look = true;  // the figure (the rig, its drawn parts) and the animator
    bool camera = true;
    bool web = true;  // the web rig, its sounds and the wind
    /// The sensors' trigger volumes; without them the sensors report only what a test sets.
    bool sensorVolumes = true;
    /// The game's tuning of the movement controller (falling speed, what it climbs, the effects);
    /// without it the controller keeps its records' defaults.
    bool gameTuning = true;
    /// The fight: the attack hitbox, the strike effects and trails, the sword, the fight sounds, the
    /// status and freeze components, the playable model and the death ragdolls.
    bool combat = true;
    /// Scene values of the controller, set after the game's tuning and before its creation step.
    std::function<void(PlayerController&)> configure{};
};

/// Builds the hero and its camera "PlayerCamera" into the scene being built.
HeroRig buildHeroRig(World& world, const HeroRigOptions& options);
HeroRig buildHeroRig(World& world, Vector3 position, Quaternion rotation = Quaternion::identity());

}  // namespace ch
