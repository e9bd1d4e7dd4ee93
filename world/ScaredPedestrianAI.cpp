/*
 * Idles until missionComplete is set from outside, then faces the hero, cheers and counts
 * deleteTime down to its own removal.
 */
#include "world/ScaredPedestrianAI.h"

#include "contract/MissionNames.h"
#include "contract/ObjectNames.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "world/MissionScene.h"

namespace ch {

void ScaredPedestrianAI::onFrame() {
    if (!playerController) playerController = world().find(ObjectNames::Hero);
    if (!missionComplete || removing_) return;
    MissionScene::face(transform(), playerController.get(), true);
    if (Animator* a = pedestrianAnimator.get()) a->setBool(MissionClips::Cheer, true);
    deleteTime -= world().deltaTime();
    if (deleteTime <= 0.0f) {
        // Keeps a later frame from asking for the same removal twice.
        removing_ = true;
        world().remove(object());
    }
}

}  // namespace ch
