/*
 * Copies the hero's pose in the late frame step; a hero without WebMechanics counts as not
 * swinging and is followed all the time.
 */
#include "hero/PlayerFollow.h"

#include "hero/WebMechanics.h"

namespace ch {

void PlayerFollow::onLateFrame() {
    const SceneObject* hero = playerController.get();
    if (!hero) return;
    const WebMechanics* web = hero->getComponent<WebMechanics>();
    if (web && web->Webbing) return;
    transform().setPositionAndRotation(hero->transform().position(), hero->transform().rotation());
}

}  // namespace ch
