/*
 * Puts the suit number on the preview before the target canvas is switched on. Without a preview
 * the canvases still change over.
 */
#include "game_state/SuitCardMenuSwitch.h"

#include "contract/SceneFlowNames.h"
#include "game_state/DisplaySuit.h"
#include "game_state/MenuActions.h"
#include "platform/core/Component.h"

namespace ch {

void SuitCardMenuSwitch::MenuSwitch() {
    MenuActions::playSound(world(), FlowObjects::SelectSound);
    if (DisplaySuit* d = displaySuitScript.get()) d->wearingSuit = whichSuit;
    MenuActions::setActive(targetCanvas, true);
    MenuActions::setActive(thisCanvas, false);
}

}  // namespace ch
