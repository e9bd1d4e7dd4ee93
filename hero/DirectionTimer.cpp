/*
 * Counts down while the rope rig is active, then raises Set_Direction every frame; an inactive rig
 * rearms the timer and puts the rope back to Forward, unlatched.
 */
#include "hero/DirectionTimer.h"

#include "hero/RopeMechanics.h"
#include "platform/core/World.h"

namespace ch {

void DirectionTimer::onFrame() {
    SceneObject* rig = Rope_Object.get();
    RopeMechanics* rope = rig ? rig->getComponent<RopeMechanics>() : nullptr;
    if (rig && rig->activeInHierarchy()) {
        // Tested before subtracting, so the latch comes a frame after the timer drops below zero.
        if (Direction_Timer < 0.0f) {
            if (rope) rope->Set_Direction = true;
        } else {
            Direction_Timer -= world().deltaTime();
        }
        return;
    }
    Direction_Timer = kLatchTime;
    if (rope) {
        rope->Forward = true;
        rope->Set_Direction = false;
    }
}

}  // namespace ch
