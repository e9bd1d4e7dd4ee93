/*
 * Switches both shadows off once the controller leaves the ground and on once controller and
 * sensor agree on ground; when only the controller is grounded, neither branch runs and the last
 * state stays.
 */
#include "hero/PlayerShadow.h"

#include "hero/GroundDetection.h"
#include "hero/ObjectSwitch.h"
#include "player_controller/PlayerController.h"

namespace ch {

void PlayerShadow::onFrame() {
    const auto* controller = object().getComponent<PlayerController>();
    if (!controller) return;
    if (!controller->grounded.currentlyGrounded) {
        if (!Set_Shadow_Off) setShadows(false);
    } else if (GroundDetection::reportsGround(Secondary_Ground_Detector.get())) {
        if (!Set_Shadow_On) setShadows(true);
    }
}

void PlayerShadow::setShadows(bool on) {
    setActive(Char_Shadow, on);
    setActive(Advanced_Shadow, on);
    Set_Shadow_On = on;
    Set_Shadow_Off = !on;
}

}  // namespace ch
