#include "content/HeroAnimations.h"

#include <string>

#include "content/FightClips.h"
#include "content/HeroClimbing.h"
#include "content/HeroPoses.h"
#include "content/PowerClips.h"
#include "content/hero/LandingRig.h"
#include "content/hero/LooksRig.h"
#include "contract/AnimationNames.h"
#include "platform/anim/AnimatorController.h"

namespace ch {

namespace {

// Swings loop while the web is held; a let-go or the zip runs out into the fall loop. Each swing
// clip whooshes once on its downswing.
void addWebStates(AnimatorController& c) {
    using namespace AnimStates;
    const float swingLengths[kWebSwingCount] = {1.2f, 1.4f, 1.3f, 1.5f};
    for (int i = 0; i < kWebSwingCount; ++i)
        for (bool left : {true, false}) {
            const std::string name = sided(WebSwingStem, i + 1, left);
            c.addState(name, swingLengths[i], true);
            c.addEvent(name, swingLengths[i] * 0.4f, AnimEvents::WebMove);
        }
    for (int i = 0; i < kLetGoCount; ++i)
        for (bool left : {true, false}) {
            const std::string name = sided(LetGoStem, i + 1, left);
            c.addState(name, 0.7f + 0.05f * static_cast<float>(i));
            c.addTransition(name, Falling).hasExitTime = true;
        }
    c.addState(WebZip, 0.6f);
    c.addTransition(WebZip, Falling).hasExitTime = true;
    // The pole swing's states; the web line stays hidden while they play.
    for (auto [swing, letGo] :
         {std::pair{PropSwingLeft, PropSwingLeftLetGo}, {PropSwingRight, PropSwingRightLetGo}}) {
        c.addState(swing, 0.5f);
        c.addState(letGo, 0.5f);
        c.addTransition(swing, letGo).hasExitTime = true;
        c.addTransition(letGo, Falling).hasExitTime = true;
    }
    // The side run loops; the wall run plays "Falling" itself when the run ends.
    for (const char* run : {SideRunLeft, SideRunRight})
        c.addState(run, 0.6f, true);
    // The web drag's pull: back to moving on the ground, into the fall in the air.
    c.addState(WebDragGround, 0.5f);
    c.addTransition(WebDragGround, Movement).hasExitTime = true;
    c.addState(WebDragAir, 0.5f);
    c.addTransition(WebDragAir, Falling).hasExitTime = true;
}

std::shared_ptr<AnimatorController> build() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Hero";
    using namespace AnimStates;
    c->addFloat(AnimParams::Speed);
    c->addFloat(AnimParams::JumpNumber);
    c->addBool(AnimParams::Crouch);
    c->addFloat(AnimParams::ClimbState);
    c->addFloat(AnimParams::ArmToClimbWith);
    c->addFloat(AnimParams::ClimbSpeedHorizontal);
    c->addFloat(AnimParams::ClimbSpeedVertical);

    c->addLayer("Base Layer").defaultState = Movement;
    c->addState(Movement, 1.0f, true);
    addFootstepStates(*c);
    c->addState(Jump, 0.6f);
    c->addState(DoubleJump, 0.7f);
    c->addState(Falling, 0.8f, true);
    c->addState(Land, 0.4f);
    c->addState(Climbing, 1.0f, true);
    c->addState(Swimming, 1.2f, true);
    c->addState(Attack, 0.5f);

    // Airborne clips run out into the fall loop; a landing returns to movement on its own.
    c->addTransition(Jump, Falling).hasExitTime = true;
    c->addTransition(DoubleJump, Falling).hasExitTime = true;
    auto& land = c->addTransition(Land, Movement);
    land.hasExitTime = true;
    land.duration = 0.1f;
    auto& attack = c->addTransition(Attack, Movement);
    attack.hasExitTime = true;
    attack.duration = 0.1f;
    addWebStates(*c);
    addWallStates(*c);
    addFightStates(*c);
    addSquashStates(*c);
    addPowerStates(*c);
    addHeroPoses(*c);
    return c;
}

std::shared_ptr<AnimatorController> buildWebLine() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "WebLine";
    c->addLayer("Base Layer").defaultState = AnimStates::WebLineIdle;
    c->addState(AnimStates::WebLineIdle, 1.0f, true);
    c->addState(AnimStates::WebStart, 0.25f);  // the line shoots out from the hand
    return c;
}

std::shared_ptr<AnimatorController> buildWind() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Wind";
    using namespace AnimStates;
    c->addBool(AnimParams::Blow);
    c->addLayer("Base Layer").defaultState = WindCalm;
    c->addState(WindCalm, 1.0f, true);
    c->addState(WindBlowing, 0.8f, true);
    auto& up = c->addTransition(WindCalm, WindBlowing);
    up.conditions.push_back({AnimParams::Blow, AnimatorController::ConditionMode::If});
    up.duration = 0.3f;
    auto& down = c->addTransition(WindBlowing, WindCalm);
    down.conditions.push_back({AnimParams::Blow, AnimatorController::ConditionMode::IfNot});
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
