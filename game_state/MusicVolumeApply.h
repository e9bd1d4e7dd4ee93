#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ch {

class GameManager;
class PauseGame;

/// On a music source: its share of the music volume. For now only its fields: the side missions
/// write `volumeSet` on the mission music; applying it comes with the settings.
class MusicVolumeApply : public Component {
    CH_COMPONENT(MusicVolumeApply)
  public:
    bool hasSteps() const override { return false; }

    bool inGameMusic = false;
    Ref<PauseGame> manageHUD;
    Ref<GameManager> gameManager;
    float volumeSet = 0.5f;  // of the music volume
};

}  // namespace ch
