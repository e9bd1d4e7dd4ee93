#include "WebFixture.h"

#include "content/Layers.h"
#include "hero/GroundDetection.h"
#include "hero/RopeMechanics.h"
#include "hero/WebMechanics.h"
#include "hero/WebRays.h"
#include "hero/WebTouch.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "player_controller/PlayerController.h"

namespace ch::test {

void BoostRequestCounter::onPhysicsStep() {
    auto* controller = object().getComponent<PlayerController>();
    if (!controller || !controller->Extra_Jump) return;
    ++requests;
    controller->Extra_Jump = false;
    taken_ = true;
}

void BoostRequestCounter::onFrame() {
    auto* controller = object().getComponent<PlayerController>();
    if (controller && taken_) controller->Extra_Jump = true;
    taken_ = false;
}

WebStreet::WebStreet(const Setup& setup) {
    Layers::registerNames(t->physics());
    t.build([&](World& w) {
        SceneObject& street = w.createObject("Ground");
        street.transform().setPosition({0.0f, -0.5f, 0.0f});
        street.addComponentWith<BoxCollider>([](BoxCollider& b) { b.setSize({200.0f, 1.0f, 400.0f}); });
        for (const Building& b : setup.buildings) {
            SceneObject& o = w.createObject("Building");
            o.setLayer(Layers::Building);
            o.setTag(Tags::Climbable);
            o.transform().setPosition(b.center);
            o.addComponentWith<BoxCollider>([&](BoxCollider& c) { c.setSize(b.size); });
        }
        rig = buildHeroRig(w, setup.hero);
        boosts = &rig.root->addComponent<BoostRequestCounter>();
    });
    hero = rig.root;
    controller = hero->getComponent<PlayerController>();
    web = hero->getComponent<WebMechanics>();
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

std::string WebStreet::heroState() const {
    if (animator->isInTransition(0)) return animator->getNextAnimatorStateInfo(0).name;
    return animator->getCurrentAnimatorStateInfo(0).name;
}

}  // namespace ch::test
