#pragma once

#include <string>

#include "platform/present/TextAnchor.h"
#include "platform/ui/UIGraphic.h"

namespace ch {

/// A UI text.
class UIText : public UIGraphic {
    CH_COMPONENT(UIText)

  public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace ch
