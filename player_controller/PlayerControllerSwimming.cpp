#include "player_controller/PlayerController.h"

#include "platform/core/World.h"

// Swimming: water contact, entry and exit, the body swap, the components switched in water and the
// in-water movement.

namespace ch {

namespace {

constexpr const char* kDisableOnEnterLead = "<color=red>The script to disable on enter named: </color>";
constexpr const char* kEnableOnEnterLead = "<color=red>The script to enable on enter named: </color>";

}  // namespace

void PlayerController::SplashCheck() {}

// What swimming does today is its first part; the rest comes with swimming itself: `Swim2`, then
// `Swim3` to `Swim7` in the water or `Swim8` and `Swim9` out of it.
void PlayerController::Swim() {
    Swim1();
}

void PlayerController::Swim1() {
    SwimScriptEnablingDisabling();
    // The body swap back to the capsule (`CheckForCharacterController`) comes with swimming.
    noCollisionWithWaterTimer += 1.0f;
    noCollisionWithWaterSplashTimer += 1.0f;
    inWaterTimer += kWaterTimerTick;
    outOfWaterTimer += kWaterTimerTick;
}

void PlayerController::Swim2() {}
void PlayerController::Swim3() {}
void PlayerController::Swim4() {}
void PlayerController::Swim5() {}
void PlayerController::Swim6() {}
void PlayerController::Swim7() {}
void PlayerController::Swim8() {}
void PlayerController::Swim9() {}

void PlayerController::CheckForCharacterController() {}

// The listed components are switched once per entry and back once after leaving; a missing name is
// logged once per entry.
void PlayerController::SwimScriptEnablingDisabling() {
    SwitchScriptLists(inWater,
                      {swimScriptsToDisableOnEnter, swimScriptsToEnableOnEnter, swimScriptToDisable,
                       swimScriptToEnable, swimScriptsFinished, currentlyEnablingAndDisablingSwimScripts,
                       swimScriptWarning, kDisableOnEnterLead, kEnableOnEnterLead});
}

}  // namespace ch
