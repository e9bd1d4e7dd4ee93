#pragma once

#include "platform/core/Component.h"

namespace ch {

/// A diagnostic: forces the time scale every frame, 0 while `Paused` and 1 otherwise; the back key
/// toggles `Paused`.
class PauseTest : public Component {
    CH_COMPONENT(PauseTest)
  public:
    bool Paused = false;

    void onFrame() override;
};

}  // namespace ch
