#pragma once

#include "platform/core/Component.h"
#include "platform/present/Color.h"

namespace ch {

/// A world-space coin text fading with the colour the scene animates.
class CoinsTransparency : public Component {
    CH_COMPONENT(CoinsTransparency)
  public:
    Color coinsColor = Color::white();
    void onFrame() override;
};

}  // namespace ch
