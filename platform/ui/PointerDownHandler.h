#pragma once

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector2.h"

namespace ch {

/// A press of the pointer on a UI element.
struct PointerEvent {
    Vector2 position;  // screen pixels
    int button = 0;
    Ref<SceneObject> target;  // the element hit
};

/// A component that wants pointer-down events on its element inherits this beside `Component`.
/// The event goes to the element hit, or to its nearest ancestor with a handler.
class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& event) = 0;
};

}  // namespace ch
