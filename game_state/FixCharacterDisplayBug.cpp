/*
 * An active coin canvas switches this object off; nothing here switches it back on.
 */
#include "game_state/FixCharacterDisplayBug.h"

#include "game_state/MenuActions.h"

namespace ch {

void FixCharacterDisplayBug::onFrame() {
    if (MenuActions::isActive(currencyCanvas)) object().setActive(false);
}

}  // namespace ch
