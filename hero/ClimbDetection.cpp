/*
 * Turns trigger contact with climbable-tagged objects into the controller's Climb_Anim_Enabled
 * flag, set on each stay and cleared on leave.
 */
#include "hero/ClimbDetection.h"

#include "contract/Tags.h"
#include "platform/physics/Collider.h"
#include "player_controller/PlayerController.h"

namespace ch {

void ClimbDetection::onTriggerStay(Collider& other) {
    setClimbAnim(other, true);
}

void ClimbDetection::onTriggerLeave(Collider& other) {
    setClimbAnim(other, false);
}

// With two climbable surfaces in the trigger, leaving one clears the flag until the next stay call
// for the other sets it again.
void ClimbDetection::setClimbAnim(const Collider& other, bool stays) {
    if (!other.object().compareTag(Tags::Climbable)) return;
    SceneObject* hero = playerController.get();
    if (auto* controller = hero ? hero->getComponent<PlayerController>() : nullptr)
        controller->Climb_Anim_Enabled = stays;
}

}  // namespace ch
