#pragma once

#include "platform/math/Vector2.h"

namespace ch {

class World;
class SceneObject;

/// The pointer as the UI sees it, and pointer-down dispatch. Only button 0 (the touch or left
/// mouse button) exists; the other buttons read as never held.
class UIPointer {
  public:
    static Vector2 position(World& world);
    static bool button(World& world, int button);
    static bool buttonDown(World& world, int button);
    static bool buttonUp(World& world, int button);

    /// The topmost UI graphic under a screen point on a running screen-space canvas, or null.
    /// Canvases draw by sorting order then creation; within one, later elements draw on top.
    static SceneObject* raycast(World& world, Vector2 screen);
    /// Sends a pointer-down to the element's handlers, or to its nearest ancestor that has any.
    /// Returns whether a handler got it.
    static bool sendPointerDown(SceneObject& element, Vector2 position, int button = 0);
};

}  // namespace ch
