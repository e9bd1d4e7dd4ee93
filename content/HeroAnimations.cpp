#include "content/HeroAnimations.h"

#include "platform/anim/AnimatorController.h"

namespace ch {

namespace {

std::shared_ptr<AnimatorController> build() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Hero";
    c->addFloat("speed");
    c->addFloat("jumpNumber");
    c->addBool("crouch");
    c->addFloat("climbState");
    c->addFloat("armToClimbWith");
    c->addFloat("climbSpeedHorizontal");
    c->addFloat("climbSpeedVertical");

    c->addLayer("Base Layer").defaultState = "Movement";
    c->addState("Movement", 1.0f, true);  // idle, walk and run blended by "speed"
    c->addState("Jump", 0.6f);
    c->addState("DoubleJump", 0.7f);
    c->addState("Falling", 0.8f, true);
    c->addState("Land", 0.4f);
    c->addState("Climbing", 1.0f, true);
    c->addState("Swimming", 1.2f, true);
    c->addState("Attack", 0.5f);

    // Airborne clips run out into the fall loop; a landing returns to movement on its own.
    c->addTransition("Jump", "Falling").hasExitTime = true;
    c->addTransition("DoubleJump", "Falling").hasExitTime = true;
    auto& land = c->addTransition("Land", "Movement");
    land.hasExitTime = true;
    land.duration = 0.1f;
    auto& attack = c->addTransition("Attack", "Movement");
    attack.hasExitTime = true;
    attack.duration = 0.1f;
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> heroAnimatorController() {
    static const std::shared_ptr<const AnimatorController> controller = build();
    return controller;
}

}  // namespace ch
