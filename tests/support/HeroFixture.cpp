#include "support/HeroFixture.h"

#include "contract/ObjectNames.h"
#include "hero/EnemyDetection.h"
#include "hero/FightMechanics.h"
#include "hero/SimpleGroundDetection.h"
#include "platform/physics/CharacterBody.h"
#include "player_controller/PlayerController.h"

namespace ch::test {

Hero buildHero(World& world, const HeroSetup& setup) {
    Hero hero;
    SceneObject& root = world.createObject(ObjectNames::Hero);
    root.setLayer(kHeroLayer);
    root.transform().setPosition(setup.position);
    // The hero must outlive any platform or car it hangs under.
    root.setSurvivesAncestorRemoval(true);
    hero.root = &root;

    hero.body = &root.addComponentWith<CharacterBody>([&](CharacterBody& body) {
        body.setRadius(setup.radius);
        body.setHeight(setup.height);
        body.setCenter({0.0f, setup.height * 0.5f, 0.0f});
    });
    hero.fight = &root.addComponent<FightMechanics>();

    SceneObject& detector = world.createObject("EnemyDetector", &root.transform());
    detector.setLayer(kHeroLayer);
    hero.enemyDetector = &detector.addComponent<EnemyDetection>();
    SceneObject& ground = world.createObject("FightGroundSensor", &root.transform());
    ground.setLayer(kHeroLayer);
    hero.fightGround = &ground.addComponent<SimpleGroundDetection>();

    hero.controller = &root.addComponentWith<PlayerController>([&](PlayerController& controller) {
        if (setup.wireSensors) {
            controller.enemyDetectorScript = hero.enemyDetector;
            controller.fightGroundDetection = hero.fightGround;
        }
        if (setup.configure) setup.configure(controller);
    });
    return hero;
}

}  // namespace ch::test
