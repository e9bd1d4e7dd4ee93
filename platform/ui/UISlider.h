#pragma once

#include "platform/core/Component.h"

namespace ch {

/// A slider over minValue..maxValue. The value is kept within the range as it is read, so changing
/// the range clamps it too (a reversed range is read as the same range in order); with `wholeNumbers`
/// it is rounded half away from zero.
class UISlider : public Component {
    CH_COMPONENT(UISlider)

  public:
    bool hasSteps() const override { return false; }
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;

    float value() const;
    /// NaN refused.
    void setValue(float v);
    /// 0..1 across the range (0 for an empty range).
    float normalizedValue() const;
    void setNormalizedValue(float t);

  private:
    float clampToRange(float v) const;

    float value_ = 0.0f;
};

}  // namespace ch
