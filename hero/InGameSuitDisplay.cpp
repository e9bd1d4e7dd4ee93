/*
 * Polls the game state and puts the texture for the current suit number on this object's own
 * material, so a change of suit needs no event.
 */
#include "hero/InGameSuitDisplay.h"

#include "contract/ObjectNames.h"
#include "game_state/GameManager.h"
#include "platform/core/World.h"
#include "platform/present/Material.h"
#include "platform/present/Renderer.h"

namespace ch {

void InGameSuitDisplay::onFrame() {
    if (!gameManagerSave.get()) {
        // The frame that looks the manager up ends here; its component is read from the next frame
        // on.
        gameManagerSave = world().find(ObjectNames::GameManager);
        return;
    }
    const auto* gm = gameManagerSave->getComponent<GameManager>();
    auto* renderer = object().getComponent<Renderer>();
    if (!gm || !renderer) return;
    const int suit = gm->Current_Skin;
    if (suit < 1 || suit >= static_cast<int>(playerSuitTextures.size())) return;
    const auto& texture = playerSuitTextures[static_cast<size_t>(suit)];
    // Comparing first avoids setting the same texture again on frames where the suit is unchanged.
    if (renderer->material().mainTexture() != texture) renderer->material().setMainTexture(texture);
}

}  // namespace ch
