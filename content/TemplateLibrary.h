#pragma once

#include <string_view>

namespace ch {

class SceneObject;
class World;

/// The content's template library: each family's builder fills a template object that scenes and
/// spawners copy with `World::spawn`. A world builds a template the first time it is asked for and
/// keeps it across scene loads (templates live outside every scene). Names in contract/TemplateNames.h.
///
/// A family adds its builder in a file of its own and one line to the table in TemplateLibrary.cpp.
using TemplateBuilder = void (*)(World& world, SceneObject& root);

/// The world's template of that name, built on first use; null for a name the library does not know.
SceneObject* templateFor(World& world, std::string_view name);

}  // namespace ch
