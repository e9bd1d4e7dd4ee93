#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ch {

class AudioSource;

/// On the hero root: the walking footsteps' loudness. Full on a wall while moving (at once), silent
/// on a wall at rest and while sprinting (the run steps have their own source), full otherwise;
/// changes other than the climbing one ease in.
class WallRunSoundFix : public Component {
    CH_COMPONENT(WallRunSoundFix)
  public:
    static constexpr float kSmoothTime = 0.3f;  /// s

    Ref<AudioSource> Footstep_Sound;
    float Target_Volume = 0.298f;
    float Target_Volume_V = 0.0f;  // smoothing velocity, per s
    float Current_Volume = 0.298f;
    bool sprinting = false;

    void onFrame() override;
};

}  // namespace ch
