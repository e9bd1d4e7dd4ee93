/*
 * Zeroes the fall timer on each criminal stay event, provided `getUpScript` is set.
 */
#include "hero/SkyTempFix.h"

#include "contract/Tags.h"
#include "hero/GetUpMechanic.h"
#include "platform/physics/Collider.h"

namespace ch {

void SkyTempFix::onTriggerStay(Collider& other) {
    if (getUpScript && other.object().compareTag(Tags::Criminal)) getUpScript->fallTime = 0.0f;
}

}  // namespace ch
