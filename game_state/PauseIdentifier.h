#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ch {

class PauseGame;

/// Enables the box collider on its own object exactly while the game is paused.
class PauseIdentifier : public Component {
    CH_COMPONENT(PauseIdentifier)
  public:
    Ref<PauseGame> manageHud;

    void onFrame() override;
};

}  // namespace ch
