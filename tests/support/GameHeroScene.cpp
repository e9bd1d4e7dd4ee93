/*
 * Builds the ground and the hero rig for test scenes and keeps pointers to the rig's root and two
 * of its components.
 */
#include "support/GameHeroScene.h"

#include "content/City.h"
#include "content/Layers.h"
#include "hero/WebMechanics.h"
#include "player_controller/PlayerController.h"

namespace ch::test {

GameHeroScene::GameHeroScene() {
    Layers::registerNames(t->physics());
}

void GameHeroScene::buildGround(World& w, Vector3 groundSize) {
    // The centre lies half the thickness down: a ground 1 thick is centred at -0.5.
    ch::buildGround(w, {0.0f, -groundSize.y * 0.5f, 0.0f}, groundSize);
}

void GameHeroScene::buildHero(World& w, Vector3 at) {
    rig = buildHeroRig(w, at);
    hero = rig.root;
    controller = hero->getComponent<PlayerController>();
    web = hero->getComponent<WebMechanics>();
}

}  // namespace ch::test
