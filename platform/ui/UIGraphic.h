#pragma once

#include "platform/core/Component.h"
#include "platform/present/Color.h"

namespace ch {

/// Base of UI elements that draw (images and texts): a colour and whether pointer hits stop on it.
/// Switched off, it is not drawn and takes no hits.
class UIGraphic : public Component {
  public:
    bool hasSteps() const override { return false; }
    Color color = Color::white();
    bool raycastTarget = true;
};

}  // namespace ch
