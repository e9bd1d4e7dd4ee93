#pragma once

#include <string>

namespace ch {

class SceneObject;

/// What the head-up displays do alike: write into the slider or text on their own object.
namespace HudActions {
/// Sets the object's slider (none, or a NaN value, changes nothing).
void setSlider(SceneObject& object, float value);
/// Sets the object's UI text (none changes nothing).
void setText(SceneObject& object, const std::string& text);
}  // namespace HudActions

}  // namespace ch
