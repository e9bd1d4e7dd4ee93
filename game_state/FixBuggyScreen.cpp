/*
 * Applies one layout change when the screen has one of three exact sizes, then sets a flag so that
 * later frames skip it.
 */
#include "game_state/FixBuggyScreen.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/present/Presentation.h"
#include "platform/ui/UIText.h"

namespace ch {

void FixBuggyScreen::onFrame() {
    if (Fix_HUD) return;
    const Presentation& p = world().presentation();
    const int w = p.screenWidth(), h = p.screenHeight();
    // Other sizes return with the flag unset, so the test repeats each frame and a later change of
    // resolution can still match.
    if (!((w == 2160 && h == 1080) || (w == 2960 && h == 1440) || (w == 847 && h == 424))) return;
    if (Which_HUD == 1) {
        if (auto* t = object().getComponent<UIText>()) t->fontSize = 14;
    } else if (Which_HUD == 0) {
        transform().setLocalScale({0.8f, 0.76f, 0.0f});
    }
    Fix_HUD = true;
}

}  // namespace ch
