/*
 * Pushes the public flag and health value into the bar every frame, so 250 health fills a quarter
 * of it.
 */
#include "game_state/BossHealthBarDisplay.h"

#include "game_state/MenuActions.h"
#include "platform/ui/UIImage.h"

namespace ch {

void BossHealthBarDisplay::onFrame() {
    MenuActions::setActive(bossHealthBar, bossHealthBarEnabled);
    if (UIImage* fill = healthValue.get()) fill->setFillAmount(health / kFullHealth);
}

}  // namespace ch
