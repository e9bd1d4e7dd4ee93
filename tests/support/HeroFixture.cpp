#include "support/HeroFixture.h"

#include "content/HeroRig.h"
#include "hero/EnemyDetection.h"
#include "hero/FightMechanics.h"
#include "hero/SimpleGroundDetection.h"
#include "platform/physics/CharacterBody.h"
#include "player_controller/PlayerController.h"

namespace ch::test {

Hero buildHero(World& world, const HeroSetup& setup) {
    // The game's own hero, without what the movement tests leave out: its look, camera and web rig,
    // the sensors' volumes (the tests set what the sensors report) and the game's tuning.
    HeroRigOptions options;
    options.position = setup.position;
    options.radius = setup.radius;
    options.height = setup.height;
    options.look = options.camera = options.web = false;
    options.sensorVolumes = false;
    options.gameTuning = false;
    options.combat = false;
    options.configure = [&](PlayerController& controller) {
        if (!setup.wireSensors) {
            controller.enemyDetectorScript = nullptr;
            controller.fightGroundDetection = nullptr;
        }
        if (setup.configure) setup.configure(controller);
    };
    SceneObject& root = *buildHeroRig(world, options).root;

    Hero hero;
    hero.root = &root;
    hero.controller = root.getComponent<PlayerController>();
    hero.body = root.getComponent<CharacterBody>();
    hero.fight = root.getComponent<FightMechanics>();
    hero.enemyDetector = root.getComponentInChildren<EnemyDetection>();
    hero.fightGround = root.getComponentInChildren<SimpleGroundDetection>();
    // Off, the movement tests write the fight state by hand.
    hero.fight->setEnabled(setup.fightRuns);
    hero.enemyDetector->setEnabled(setup.fightRuns);
    return hero;
}

}  // namespace ch::test
