/*
 * Assembles the hero on one root object, in an order set by what each part needs from the ones
 * before. The sensors come before the controller, the web rig and the powers, which take their
 * pointers. The camera comes before everything that is handed it. Optional parts follow their
 * flags, and the returned struct keeps null for a camera or rope that was not built.
 */
#include "content/HeroRig.h"

#include "content/HeroClimbing.h"
#include "content/HeroRigParts.h"
#include "content/TemplateLibrary.h"
#include "content/hero/CombatRig.h"
#include "content/hero/LandingRig.h"
#include "content/hero/LooksRig.h"
#include "content/hero/PowersRig.h"
#include "contract/Layers.h"
#include "contract/ObjectNames.h"
#include "contract/Tags.h"
#include "contract/TemplateNames.h"
#include "hero/EnemyDetection.h"
#include "hero/SimpleGroundDetection.h"
#include "platform/core/World.h"
#include "player_controller/PlayerController.h"

namespace ch {

namespace {

void tune(World& w, PlayerController& pc) {
    pc.jumping.maxFallingSpeed = 40.0f;
    pc.jumping.jumpLandingEffect = templateFor(w, TemplateNames::LandingEffect);
    pc.jumping.doubleJumpEffect = templateFor(w, TemplateNames::DoubleJumpEffect);
    tuneClimbing(pc);
}

}  // namespace

const RopeRigSettings& ropeRigSettings() {
    // Built on the first call and shared from then on, so callers may keep the reference.
    static const RopeRigSettings settings;
    return settings;
}

HeroRig buildHeroRig(World& world, const HeroRigOptions& options) {
    using namespace hero_rig;
    HeroRig rig;
    SceneObject& hero = world.createObject(ObjectNames::Hero);
    hero.setTag(Tags::Player);
    hero.setLayer(Layers::IgnoreProbes);
    hero.transform().setPositionAndRotation(options.position, options.rotation);
    // The hero must outlive any platform or car it hangs under.
    hero.setSurvivesAncestorRemoval(true);
    rig.root = &hero;

    buildBody(world, hero, options);
    Sensors sensors = buildSensors(world, hero, options.sensorVolumes);
    if (options.camera) rig.camera = &buildCameraRig(world, hero, options.position, options.rotation);
    hero.addComponentWith<PlayerController>([&](PlayerController& pc) {
        pc.playerCamera = rig.camera;
        pc.enemyDetectorScript = sensors.enemy;
        pc.fightGroundDetection = sensors.fightGround;
        // Tuning goes first, so whatever the caller's configure sets overrides it.
        if (options.gameTuning) tune(world, pc);
        if (options.configure) options.configure(pc);
    });
    // The web flag also decides the landing, looks and powers rigs. This call reads rig.camera and
    // fills rig.rope and rig.ropeBone, which stay null without it.
    if (options.web) buildWebRig(world, hero, sensors, rig);
    if (options.combat) buildCombatRig(world, hero, rig.camera);
    if (options.web) buildLandingRig(world, hero);
    if (options.web) buildLooksRig(world, hero, rig.camera);
    if (options.web) buildPowersRig(world, hero, sensors, rig.camera);
    return rig;
}

HeroRig buildHeroRig(World& world, Vector3 position, Quaternion rotation) {
    return buildHeroRig(world, HeroRigOptions{.position = position, .rotation = rotation});
}

}  // namespace ch
