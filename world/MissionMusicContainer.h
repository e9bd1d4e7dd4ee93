#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace ch {

class AudioClip;

/// The fight missions' music tracks, which the mission templates take theirs from.
class MissionMusicContainer : public Component {
    CH_COMPONENT(MissionMusicContainer)
  public:
    bool hasSteps() const override { return false; }
    std::vector<std::shared_ptr<AudioClip>> thugMissionClips;
};

}  // namespace ch
