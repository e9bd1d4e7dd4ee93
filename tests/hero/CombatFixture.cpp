/*
 * Builds the street for the combat tests and collects the hero's parts so that tests can reach
 * them directly. The scene is made in one build call: ground, hero rig, optional criminal, then
 * the displays. The component pointers are looked up afterwards, and a few frames run before a
 * test gets the scene.
 */
#include "CombatFixture.h"

#include "content/GameHud.h"
#include "content/Layers.h"
#include "content/world/DummyCriminal.h"
#include "hero/EnemyDetection.h"
#include "hero/FightMechanics.h"
#include "hero/FreezePlayer.h"
#include "hero/GroundDetection.h"
#include "hero/PlayerAttack.h"
#include "hero/PlayerStatus.h"
#include "hero/WebMechanics.h"
#include "platform/anim/Animator.h"
#include "player_controller/PlayerController.h"
#include "support/SceneFixtures.h"
#include "world/EnemyAI.h"

namespace ch::test {

CombatStreet::CombatStreet(const Setup& setup) {
    Layers::registerNames(t->physics());
    t.build([&](World& w) {
        addBox(w, "Ground", {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 400.0f});
        rig = buildHeroRig(w, setup.hero);
        if (setup.criminal) criminal = &buildDummyCriminal(w, setup.criminalAt);
        buildGameHud(w, *rig.root);
        // Read only after buildGameHud has run with the hero's root, as the screens are taken from
        // the hero's status.
        PlayerStatus* s = rig.root->getComponent<PlayerStatus>();
        diedCanvas = s->diedCanvas.get();
        missionFailedCanvas = s->missionFailedCanvas.get();
        manageHUD = s->manageHUD.get();
    });
    hero = rig.root;
    fight = hero->getComponent<FightMechanics>();
    // Reached through the fight component, which therefore has to be found first.
    attack = fight->Player_Apply_Damage->getComponent<PlayerAttack>();
    status = hero->getComponent<PlayerStatus>();
    freeze = hero->getComponent<FreezePlayer>();
    controller = hero->getComponent<PlayerController>();
    web = hero->getComponent<WebMechanics>();
    ground = hero->getComponentInChildren<GroundDetection>();
    detector = hero->getComponentInChildren<EnemyDetection>();
    animator = hero->getComponent<Animator>();
    // The sensors need a few steps to see the street.
    frames(5);
}

std::string CombatStreet::heroState() const {
    // During a fade the state being entered counts, not the one being left.
    if (animator->isInTransition(0)) return animator->getNextAnimatorStateInfo(0).name;
    return animator->getCurrentAnimatorStateInfo(0).name;
}

EnemyAI& CombatStreet::enemy() const {
    // Needs a street built with Setup::criminal set; otherwise the pointer is null.
    return *criminal->getComponent<EnemyAI>();
}

}  // namespace ch::test
