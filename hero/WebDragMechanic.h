#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

class AudioClip;
class AudioSource;

/// The web drag. For now only the start point of its drag line, which the web line's hand points keep
/// current, the flag the combat reads, and the ground sensor and web sound the web shoot uses; the drag
/// itself comes with its own feature.
class WebDragMechanic : public Component {
    CH_COMPONENT(WebDragMechanic)
  public:
    bool dragged = false;                      // a ground drag of the target is running
    Ref<SceneObject> ropeDragPos;              // the right hand
    Ref<SceneObject> secondaryGroundDetector;  // the hero's `GroundDetection`
    Ref<AudioSource> webSound;
    std::vector<std::shared_ptr<AudioClip>> webClips;
};

}  // namespace ch
