/*
 * Copies the public colour into the object's world text, if it has one, every frame.
 */
#include "game_state/CoinsTransparency.h"

#include "platform/core/SceneObject.h"
#include "platform/present/WorldText.h"

namespace ch {

void CoinsTransparency::onFrame() {
    if (auto* t = object().getComponent<WorldText>()) t->color = coinsColor;
}

}  // namespace ch
