/*
 * Works the flag out afresh each frame, so it drops as soon as one condition fails. The ground
 * sensor is reached through `WebMechanics`, without which there is no sprint; a missing
 * `FightMechanics` counts as not fighting.
 */
#include "hero/SprintMechanic.h"

#include "contract/InputNames.h"
#include "hero/FightMechanics.h"
#include "hero/GroundDetection.h"
#include "hero/StickInput.h"
#include "hero/WebMechanics.h"
#include "platform/core/World.h"

namespace ch {

void SprintMechanic::onFrame() {
    const SceneObject& hero = object();
    const auto* fight = hero.getComponent<FightMechanics>();
    const auto* web = hero.getComponent<WebMechanics>();
    const TouchInput& input = world().input();
    const bool grounded = web && GroundDetection::reportsGround(web->Secondary_Ground_Detector.get());
    Sprinting = !(fight && fight->fighting) && grounded && stickPushed(input) &&
                input.getButton(InputButtons::Sprint);
}

}  // namespace ch
