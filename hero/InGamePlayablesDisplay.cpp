/*
 * Keeps the shown hero model in step with the number chosen in GameManager. Nothing happens until
 * that object is found; then onFrame compares the number with the last one handled and lets
 * applyPlayable swap model and avatar.
 */
#include "hero/InGamePlayablesDisplay.h"

#include "contract/ObjectNames.h"
#include "game_state/GameManager.h"
#include "hero/ObjectSwitch.h"
#include "hero/PlayerStatus.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"

namespace ch {

void InGamePlayablesDisplay::onFrame() {
    if (!gameManagerSave.get()) {
        gameManagerSave = world().find(ObjectNames::GameManager);
        return;
    }
    const auto* gm = gameManagerSave->getComponent<GameManager>();
    if (!gm) return;
    if (allowActivation) {
        if (!setPlayable) {
            applyPlayable(gm->Current_Playable);
            setPlayable = playableStarted = true;
            // Remembers the requested number even if applyPlayable refused it, so a bad number is
            // not retried every frame. playableInUse holds the one really shown.
            usingPlayable = gm->Current_Playable;
        } else if (usingPlayable != gm->Current_Playable) {
            setPlayable = false;  // switched in the next frame
        }
    }
    if (SceneObject* model = currentPlayableModel.get())
        if (auto* status = object().getComponent<PlayerStatus>()) status->playerModel = model;
}

void InGamePlayablesDisplay::applyPlayable(int playable) {
    // Outside the list (0, 17, or past the end of a shorter one): the model in use stays.
    if (playable < 1 || playable > kPlayables || playable > static_cast<int>(playableModels.size())) return;
    const size_t chosen = static_cast<size_t>(playable - 1);
    // Numbers start at 1, so playable 3 is index 2. The others go off before the chosen one comes
    // on.
    for (size_t i = 0; i < playableModels.size(); ++i)
        if (i != chosen) setActive(playableModels[i], false);
    setActive(playableModels[chosen], true);
    currentPlayableModel = playableModels[chosen];
    playableInUse = playable;
    // A shorter avatar list still lets the model change and leaves the avatar as it was.
    if (auto* animator = object().getComponent<Animator>(); animator && chosen < playableAvatars.size())
        animator->setAvatar(playableAvatars[chosen]);
}

}  // namespace ch
