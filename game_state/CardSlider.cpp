#include "game_state/CardSlider.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/ui/UISlider.h"

namespace ch {

void CardSlider::onPhysicsStep() {
    const float lo = Min_Card_End < 1.0f ? Min_Card_End : 1.0f;
    // Clamped before smoothing, so that the shown position never heads past an end.
    if (!std::isfinite(XAxis)) XAxis = Current_XAxis;
    XAxis = Mathf::Clamp(XAxis, lo, 1.0f);
    Current_XAxis = Mathf::SmoothDamp(Current_XAxis, XAxis, XAxis_V, kSmoothTime, world().deltaTime());
    if (!std::isfinite(Current_XAxis)) Current_XAxis = XAxis;
    if (auto* s = object().getComponent<UISlider>()) s->setValue(Current_XAxis);
}

}  // namespace ch
