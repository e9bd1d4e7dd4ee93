/*
 * Copies the hero's position in the late frame step; an empty reference leaves the object where it
 * is.
 */
#include "hero/PlayerFollowPosition.h"

namespace ch {

void PlayerFollowPosition::onLateFrame() {
    if (const SceneObject* hero = playerController.get())
        transform().setPosition(hero->transform().position());
}

}  // namespace ch
