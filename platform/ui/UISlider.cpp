/*
 * Keeps a slider's number inside its range, on writing and again on reading. Both paths go through
 * clampToRange, which orders the bounds first, so 10..0 acts as 0..10.
 */
#include "platform/ui/UISlider.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace ch {

float UISlider::clampToRange(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float UISlider::value() const {
    return clampToRange(value_);
}

void UISlider::setValue(float v) {
    if (std::isnan(v)) return;
    value_ = clampToRange(v);
}

float UISlider::normalizedValue() const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    return Mathf::SafeDiv(value() - lo, hi - lo, 0.0f);
}

void UISlider::setNormalizedValue(float t) {
    if (std::isnan(t)) return;
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // With range 0..10 and whole numbers, 0.25 becomes 2.5, is stored as 3 and reads back as 0.3.
    setValue(lo + (hi - lo) * Mathf::Clamp01(t));
}

}  // namespace ch
