#pragma once

#include "platform/core/Component.h"

namespace ch {

/// The in-game pause and head-up display owner on "Manage_HUD". For now only the flag the hero's
/// death sets; the pause itself comes with its own feature.
class PauseGame : public Component {
    CH_COMPONENT(PauseGame)
  public:
    bool usingOtherMenu = false;  // a full-screen menu owns the screen
};

}  // namespace ch
