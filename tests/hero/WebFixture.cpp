/*
 * Builds the street and hero rig that the web tests share and moves the hero into known
 * situations. The constructor builds the world first, then looks up the parts and runs a few
 * steps, so a test starts with settled sensors. The counter sits on the hero's root because it
 * looks for the controller on its own object.
 */
#include "WebFixture.h"

#include "content/City.h"
#include "hero/GroundDetection.h"
#include "hero/PlayerLanding.h"
#include "hero/RopeMechanics.h"
#include "hero/WebMechanics.h"
#include "hero/WebRays.h"
#include "hero/WebTouch.h"
#include "platform/anim/Animator.h"
#include "platform/physics/RigidBody.h"
#include "player_controller/PlayerController.h"

namespace ch::test {

void BoostRequestCounter::onPhysicsStep() {
    auto* controller = object().getComponent<PlayerController>();
    if (!controller || !controller->Extra_Jump) return;
    ++requests;
    // Clearing the flag keeps one request from being counted again when several physics steps run
    // before the next frame.
    controller->Extra_Jump = false;
    taken_ = true;
}

void BoostRequestCounter::onFrame() {
    auto* controller = object().getComponent<PlayerController>();
    // Restores only a request taken here; otherwise the controller's flag is left as it was.
    if (controller && taken_) controller->Extra_Jump = true;
    taken_ = false;
}

WebStreet::WebStreet(const Setup& setup) {
    t.build([&](World& w) {
        buildGround(w, {200.0f, 1.0f, 400.0f});
        for (const Building& b : setup.buildings)
            buildBuilding(w, "Building", b.center, b.size);
        buildHero(w, setup.hero);
        boosts = &rig.root->addComponent<BoostRequestCounter>();
    });
    rays = hero->getComponentInChildren<WebRays>();
    touch = hero->getComponentInChildren<WebTouch>();
    ground = hero->getComponentInChildren<GroundDetection>();
    animator = hero->getComponent<Animator>();
    bone = rig.ropeBone->getComponent<RigidBody>();
    rope = rig.rope->getComponent<RopeMechanics>();
    // The sensors and the web's rays need a few steps to see the street.
    steps(5);
}

void WebStreet::land() {
    Vector3 p = hero->transform().position();
    hero->transform().setPosition({p.x, 0.05f, p.z});
    for (int i = 0; i < 10 && !ground->isGrounded; ++i)
        steps(1);
    steps(1);  // the contact comes after the physics steps of the components
}

void WebStreet::landAndRecover() {
    land();
    const auto* landing = hero->getComponent<PlayerLanding>();
    // The cap of 60 steps is 1.2 s at 0.02 s each; a hero without PlayerLanding skips the wait.
    for (int i = 0; i < 60 && landing && (landing->playingLandAnim || landing->Disable_Movement_Time > 0.0f);
         ++i)
        steps(1);
}

std::string WebStreet::heroState() const {
    // During a fade the target counts, so a new state is reported from the moment its transition
    // begins.
    if (animator->isInTransition(0)) return animator->getNextAnimatorStateInfo(0).name;
    return animator->getCurrentAnimatorStateInfo(0).name;
}

}  // namespace ch::test
