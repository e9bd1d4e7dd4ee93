/*
 * Holds a text element's string, size and alignment as plain public data; its colour and
 * pointer-hit switch come from the graphic base class.
 */
#pragma once

#include <string>

#include "platform/ui/UIGraphic.h"

namespace ch {

/// A UI text.
class UIText : public UIGraphic {
    CH_COMPONENT(UIText)

  public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    std::string text;
    int fontSize = 14;
    Alignment alignment = Alignment::UpperLeft;
};

}  // namespace ch
