#pragma once

namespace ch {

class World;

/// A small part of the city to look at in the viewer until the game's own scenes draw: a few blocks of
/// buildings, a stand-in for the hero with a web line to a wall and a label, a camera high behind him, the
/// sun, fog, and a HUD canvas.
inline constexpr const char* kPreviewScene = "Preview";

void buildPreviewScene(World& world);
/// Registers the scene unless the content already has one of that name.
void registerPreviewScene(World& world);

}  // namespace ch
