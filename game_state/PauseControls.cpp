/*
 * Hands over from the pause canvas to the coin screen.
 */
#include "game_state/PauseControls.h"

#include "contract/SceneFlowNames.h"
#include "game_state/MenuActions.h"
#include "game_state/SimpleMenuSwitch.h"

namespace ch {

void PauseControls::GoToCurrencyMenu() {
    MenuActions::playSound(world(), FlowObjects::SelectSound);
    // The coin screen can be opened from more than one place, so its way back is set at each
    // opening.
    if (SimpleMenuSwitch* back = currencyBackButton.get()) back->targetCanvas = thisCanvas;
    MenuActions::setActive(currencyCanvas, true);
    MenuActions::setActive(thisCanvas, false);
}

}  // namespace ch
