#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"

namespace ch {

class AudioSource;
struct AudioClip;

/// On the hero root: the footsteps, played by the walk and run clips' events with a random clip of
/// the list and a slightly random pitch; the run steps have their own source. An empty list plays
/// nothing. The steps draw from a generator of their own, so that how often feet come down never
/// changes what the rest of the game draws.
class FootstepSounds : public Component {
    CH_COMPONENT(FootstepSounds)
  public:
    static constexpr float kMinPitch = 1.0f;
    static constexpr float kMaxPitch = 1.1f;

    std::vector<std::shared_ptr<AudioClip>> Footstep_Clips;
    Ref<AudioSource> Footstep_Sound;
    Ref<AudioSource> sprintStepSound;

    /// Animation events.
    void Step_Sound();
    void RunStepSound();

    bool onAnimationEvent(std::string_view method) override;

  private:
    void playStep(AudioSource* source);

    Random random_{0x57e95u};
};

}  // namespace ch
