/*
 * Keeps one power's off switch in step between the game state, the save and the label. The buttons
 * go through `store`, which writes the flag and the save together; the frame step reads the flag
 * back, so the text also follows a change made elsewhere.
 */
#include "game_state/SuperPowerEnableDisable.h"

#include <array>

#include "game_state/GameManager.h"
#include "game_state/MenuActions.h"
#include "game_state/SaveKeys.h"
#include "platform/core/World.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UIText.h"

namespace ch {

namespace {
constexpr std::array<const char*, 4> kPowerNames = {"Toxic Web", "Super Strength", "Super Speed", "Flight"};
}  // namespace

std::string SuperPowerEnableDisable::label(int power, bool disabled) {
    if (power < 2 || power > 5) return "";
    // The names start at power 2, so power 5 reads index 3, "Flight".
    return std::string(kPowerNames[static_cast<size_t>(power - 2)]) +
           (disabled ? " is Disabled" : " is Enabled");
}

void SuperPowerEnableDisable::onFrame() {
    GameManager* gm = MenuActions::gameManager(world(), gameManagerSave);
    const int* flag = gm ? gm->powerDisabledFlag(whichSuperPower) : nullptr;
    if (!flag) return;
    if (UIText* t = reminderLabel.get()) t->text = label(whichSuperPower, *flag != 0);
}

void SuperPowerEnableDisable::store(int value) {
    GameManager* gm = MenuActions::gameManager(world(), gameManagerSave);
    int* flag = gm ? gm->powerDisabledFlag(whichSuperPower) : nullptr;
    if (!flag) return;
    *flag = value;
    // Reached only when the power has a flag, so other numbers add no key.
    world().store().setInt(SaveFamilies::PowersDisabled.key(whichSuperPower), value);
}

void SuperPowerEnableDisable::EnableSuperPower() {
    store(0);
}

void SuperPowerEnableDisable::DisableSuperPower() {
    store(1);
}

}  // namespace ch
