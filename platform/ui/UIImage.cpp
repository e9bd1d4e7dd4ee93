/*
 * Stores how much of an image is shown; NaN leaves it unchanged.
 */
#include "platform/ui/UIImage.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace ch {

void UIImage::setFillAmount(float amount) {
    if (std::isnan(amount)) return;
    fillAmount_ = Mathf::Clamp01(amount);
}

}  // namespace ch
