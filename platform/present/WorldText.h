#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/present/Color.h"
#include "platform/present/TextAnchor.h"

namespace ch {

/// A text label placed in the world at its object's pose.
class WorldText : public Component {
    CH_COMPONENT(WorldText)

  public:
    bool hasSteps() const override { return false; }
    std::string text;
    Color color = Color::white();
    int fontSize = 0;  // 0: the font's own size
    float characterSize = 1.0f;
    TextAnchor anchor = TextAnchor::UpperLeft;
};

}  // namespace ch
