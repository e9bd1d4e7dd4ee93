#include "content/HeroAnimations.h"

#include <string>

#include "content/FightClips.h"
#include "platform/anim/AnimatorController.h"

namespace ch {

namespace {

// Swings loop while the web is held; a let-go or the zip runs out into the fall loop. Each swing
// clip whooshes once on its downswing.
void addWebStates(AnimatorController& c) {
    const float swingLengths[] = {1.2f, 1.4f, 1.3f, 1.5f};
    for (int i = 0; i < 4; ++i)
        for (const char* side : {"_Left", "_Right"}) {
            const std::string name = "Web_Swing_" + std::to_string(i + 1) + side;
            c.addState(name, swingLengths[i], true);
            c.addEvent(name, swingLengths[i] * 0.4f, "Web_Move");
        }
    for (int i = 0; i < 9; ++i)
        for (const char* side : {"_Left", "_Right"}) {
            const std::string name = "Let_Go_" + std::to_string(i + 1) + side;
            c.addState(name, 0.7f + 0.05f * static_cast<float>(i));
            c.addTransition(name, "Falling").hasExitTime = true;
        }
    c.addState("Web_Zip", 0.6f);
    c.addTransition("Web_Zip", "Falling").hasExitTime = true;
    // The pole swing's states; the web line stays hidden while they play.
    for (const char* side : {"Left", "Right"}) {
        const std::string swing = std::string("Prop_Swing_") + side;
        c.addState(swing, 0.5f);
        c.addState(swing + "_Let_Go", 0.5f);
        c.addTransition(swing, swing + "_Let_Go").hasExitTime = true;
        c.addTransition(swing + "_Let_Go", "Falling").hasExitTime = true;
    }
}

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
    addWebStates(*c);
    addFightStates(*c);
    return c;
}

std::shared_ptr<AnimatorController> buildWebLine() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "WebLine";
    c->addLayer("Base Layer").defaultState = "Idle";
    c->addState("Idle", 1.0f, true);
    c->addState("Web_Start", 0.25f);  // the line shoots out from the hand
    return c;
}

std::shared_ptr<AnimatorController> buildWind() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Wind";
    c->addBool("Blow");
    c->addLayer("Base Layer").defaultState = "Calm";
    c->addState("Calm", 1.0f, true);
    c->addState("Blowing", 0.8f, true);
    auto& up = c->addTransition("Calm", "Blowing");
    up.conditions.push_back({"Blow", AnimatorController::ConditionMode::If});
    up.duration = 0.3f;
    auto& down = c->addTransition("Blowing", "Calm");
    down.conditions.push_back({"Blow", AnimatorController::ConditionMode::IfNot});
    down.duration = 0.5f;
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> webLineAnimatorController() {
    static const std::shared_ptr<const AnimatorController> controller = buildWebLine();
    return controller;
}

std::shared_ptr<const AnimatorController> windAnimatorController() {
    static const std::shared_ptr<const AnimatorController> controller = buildWind();
    return controller;
}

std::shared_ptr<const AnimatorController> heroAnimatorController() {
    static const std::shared_ptr<const AnimatorController> controller = build();
    return controller;
}

}  // namespace ch
