#include "player_controller/PlayerController.h"

#include "platform/core/World.h"

// Switching the hero's components by the class names of the swimming and climbing lists.

namespace ch {

// The pass stays marked running while engaged, so switching back when the hero becomes free reports
// nothing: a missing name is logged once per engagement.
void PlayerController::SwitchScriptLists(bool engaged, const ScriptLists& lists) {
    if (engaged != lists.switched) {
        const bool disableMissing = SwitchScripts(lists.disableList, lists.lastDisabled, !engaged);
        const bool enableMissing = SwitchScripts(lists.enableList, lists.lastEnabled, engaged);
        if ((disableMissing || enableMissing) && !lists.passRunning) lists.warning = true;
        lists.passRunning = true;
        lists.switched = engaged;
    }
    if (!engaged) lists.passRunning = false;
    if (lists.warning) {
        LogMissingScripts(lists.disableList, lists.disableLead);
        LogMissingScripts(lists.enableList, lists.enableLead);
        lists.warning = false;
    }
}

bool PlayerController::SwitchScripts(const TextList& names, Ref<Component>& last, bool on) {
    bool missing = false;
    for (const std::string& name : names) {
        Component* found = object().getComponentByName(name);
        last = found;
        if (!found) {
            missing = true;
            continue;
        }
        // Switching ourselves by name would reset the body in the middle of our own step.
        if (found != this) found->setEnabled(on);
    }
    return missing;
}

void PlayerController::LogMissingScripts(const TextList& names, std::string_view lead) {
    for (const std::string& name : names) {
        if (object().getComponentByName(name)) continue;
        std::string line(lead);
        line += '"';
        line += name;
        line += '"';
        line += "<color=red> was not found on the player</color>";
        world().log().line(std::move(line));
    }
}

}  // namespace ch
