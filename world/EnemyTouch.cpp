/*
 * Every stay callback sets `touching` again, so when one of two criminals leaves, the flag drops
 * only until the other's next stay. The sensor's own parent is not counted.
 */
#include "world/EnemyTouch.h"

#include "contract/Tags.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace ch {

bool EnemyTouch::isOtherCriminal(const Collider& other) const {
    const Transform* parent = transform().parent();
    return other.object().compareTag(Tags::Criminal) && (!parent || &other.object() != &parent->object());
}

void EnemyTouch::onTriggerStay(Collider& other) {
    if (!isOtherCriminal(other)) return;
    touchedObject = &other.object();
    touching = true;
}

void EnemyTouch::onTriggerLeave(Collider& other) {
    if (isOtherCriminal(other)) touching = false;
}

}  // namespace ch
