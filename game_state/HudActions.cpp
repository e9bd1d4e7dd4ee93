/*
 * Looks up the widget on every call, so callers hold no widget reference.
 */
#include "game_state/HudActions.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UIText.h"

namespace ch::HudActions {

void setSlider(SceneObject& object, float value) {
    // NaN is stopped here because comparisons with it are false, which can carry it past a range
    // clamp.
    if (auto* s = object.getComponent<UISlider>(); s && !std::isnan(value)) s->setValue(value);
}

void setText(SceneObject& object, const std::string& text) {
    if (auto* t = object.getComponent<UIText>()) t->text = text;
}

}  // namespace ch::HudActions
