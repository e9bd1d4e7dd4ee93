#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class AudioClip;

/// On a fight mission's root: once "Music_Mission" is found, it plays one of the mission's tracks there
/// at `musicVolume`. An empty track list keeps the source's own clip.
class ThugMissionMusic : public Component {
    CH_COMPONENT(ThugMissionMusic)
  public:
    float musicVolume = 0.4f;  // of full volume
    std::vector<std::shared_ptr<AudioClip>> missionMusicClips;
    Ref<SceneObject> missionMusic;
    bool applyMusic = false;

    void onFrame() override;
};

}  // namespace ch
