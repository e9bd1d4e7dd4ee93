#pragma once

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/present/Color.h"
#include "platform/ui/Button.h"

namespace ch {

class World;

/// Building blocks of the menu scenes and the game scene's screens: screen-space canvases laid out for a
/// screen 1080 units high, whose elements sit at an offset from the screen's centre (UI units, +y up)
/// unless pinned elsewhere, texts, panels and buttons.
namespace FlowUI {

/// A screen-space canvas at the scene root (or under `parent`), active unless told otherwise.
SceneObject& canvas(World& world, const char* name, int sortingOrder = 0, bool active = true);
/// A coloured rectangle.
SceneObject& panel(World& world, SceneObject& parent, const char* name, Vector2 at, Vector2 size,
                   Color color);
/// Places an element at a point of its parent's rectangle ({0, 0} bottom left .. {1, 1} top right),
/// the element's same point at `offset` from it.
void pin(SceneObject& element, Vector2 corner, Vector2 offset);
SceneObject& text(World& world, SceneObject& parent, const char* name, std::string text, Vector2 at,
                  Vector2 size, int fontSize = 24);
/// A labelled button; bind its press with `addListener`.
Button& button(World& world, SceneObject& parent, const char* name, const char* label, Vector2 at,
               Vector2 size = {320.0f, 72.0f});
template <class T>
Button& button(World& world, SceneObject& parent, const char* name, const char* label, Vector2 at, T& target,
               void (T::*method)(), Vector2 size = {320.0f, 72.0f}) {
    Button& b = button(world, parent, name, label, at, size);
    b.addListener(target, method);
    return b;
}

/// What every scene with menus has: the UI's event system and the "SelectSound" and "BackSound"
/// sources; the menu scenes also get their camera here.
void menuBasics(World& world, bool withCamera = true);
/// The inactive full-screen "Canvas_Loading" shown while a wait before a load runs.
SceneObject& loadingCanvas(World& world);

}  // namespace FlowUI

}  // namespace ch
