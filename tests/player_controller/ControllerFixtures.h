#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterBody.h"
#include "player_controller/PlayerController.h"
#include "support/HeroFixture.h"
#include "support/SceneFixtures.h"
#include "support/TestWorld.h"

namespace ch::test {

/// Moves the hero's capsule in every physics step while `push` is not zero, after the controller's own
/// physics step, as the controller's move will: the touches of that move are the hero's contacts.
class BodyPusher : public Component {
    CH_COMPONENT(BodyPusher)
  public:
    Vector3 push;
    int executionOrder() const override { return PlayerController::kExecutionOrder + 1; }
    void onPhysicsStep() override {
        if (push == Vector3::zero()) return;
        if (auto* body = object().getComponent<CharacterBody>()) body->move(push);
    }
};

/// Scene value for tests of the contact handlers: without gravity the controller's own move touches
/// nothing while the hero stands still, so only the pushes make contacts.
inline void withoutGravity(PlayerController& pc) {
    pc.gravity = 0.0f;
}

/// A floor whose top is at height 0 and a hero standing on it, ready to be pushed.
struct HeroOnFloor {
    Hero hero;
    SceneObject* floor = nullptr;
    BodyPusher* pusher = nullptr;
    PlayerController& pc() const { return *hero.controller; }
};

inline HeroOnFloor buildHeroOnFloor(TestWorld& t, HeroSetup setup = {}) {
    HeroOnFloor scene;
    t.build([&](World& w) {
        scene.floor = &addBox(w, "Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
        scene.hero = buildHero(w, setup);
        scene.pusher = &scene.hero.root->addComponent<BodyPusher>();
    });
    return scene;
}

/// Pushes the hero down onto what it stands on, for one physics step.
inline void pressDown(TestWorld& t, BodyPusher& pusher) {
    pusher.push = {0.0f, -0.01f, 0.0f};
    t.physicsSteps(1);
    pusher.push = Vector3::zero();
}

}  // namespace ch::test
