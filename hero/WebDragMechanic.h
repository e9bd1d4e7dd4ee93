#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// The web drag. For now only the start point of its drag line, which the web line's hand points keep
/// current, and the flag the combat reads; the drag itself comes with its own feature.
class WebDragMechanic : public Component {
    CH_COMPONENT(WebDragMechanic)
  public:
    bool dragged = false;          // a ground drag of the target is running
    Ref<SceneObject> ropeDragPos;  // the right hand
};

}  // namespace ch
