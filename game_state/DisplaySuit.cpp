/*
 * Takes the worn suit number from the game state each frame and puts the matching texture on its
 * object's renderer.
 */
#include "game_state/DisplaySuit.h"

#include "game_state/GameManager.h"
#include "game_state/MenuActions.h"
#include "platform/present/Renderer.h"

namespace ch {

void DisplaySuit::onFrame() {
    if (GameManager* gm = MenuActions::gameManager(world(), gameManagerSave)) wearingSuit = gm->Current_Skin;
    // With four entries, numbers 1 to 3 are drawn; testing below 1 first keeps negatives out of
    // the unsigned cast.
    if (wearingSuit < 1 || static_cast<size_t>(wearingSuit) >= suitTextures.size()) return;
    if (auto* r = object().getComponent<Renderer>())
        r->material().setMainTexture(suitTextures[static_cast<size_t>(wearingSuit)]);
}

}  // namespace ch
