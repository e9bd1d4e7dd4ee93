#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/present/Color.h"

namespace ch {

/// A text label placed in the world at its object's pose.
class WorldText : public Component {
    CH_COMPONENT(WorldText)

  public:
    enum class Anchor {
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
    Color color = Color::white();
    int fontSize = 0;  // 0: the font's own size
    float characterSize = 1.0f;
    Anchor anchor = Anchor::UpperLeft;
};

}  // namespace ch
