#pragma once

#include <memory>

#include "platform/present/Sprite.h"
#include "platform/ui/UIGraphic.h"

namespace ch {

/// A UI image showing a sprite tinted by its colour; a filled image shows `fillAmount` of it.
class UIImage : public UIGraphic {
    CH_COMPONENT(UIImage)

  public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1; NaN refused.
    void setFillAmount(float amount);

  private:
    float fillAmount_ = 1.0f;
};

}  // namespace ch
