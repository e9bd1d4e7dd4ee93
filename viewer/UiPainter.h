#pragma once

#include <imgui.h>

#include <array>
#include <vector>

namespace ch {

class SceneObject;
class Button;
class UISlider;
class World;
struct ViewCamera;

/// Draws the UI of a frame through Dear ImGui: the world texts at their projected points (under the
/// canvases), then every running screen-space canvas by sorting order. Within a canvas elements draw
/// depth first, later on top: images as rectangles of their colour (a filled image shows its fill
/// from the left), texts in their rectangle with their alignment and size, sliders as a track with
/// their value. Buttons and sliders take the mouse: a click on a button runs its press, a drag on a
/// slider sets its value. Where they overlap, the one drawn on top takes it. World-space canvases
/// are not drawn.
class UiPainter {
  public:
    /// Between `UiLayer::beginFrame` and `UiLayer::endFrame`.
    void paint(World& world, const ViewCamera& view, ImFont* font);
    /// Whether a mouse press at this window point (top-left origin) lands on a button or a slider of the
    /// last frame.
    bool claims(float x, float y) const;

  private:
    struct Element {
        SceneObject* object = nullptr;
        std::array<ImVec2, 4> corners;  // bottom-left, top-left, top-right, bottom-right
        ImVec2 min, max;
        Button* button = nullptr;
        UISlider* slider = nullptr;
        bool hovered = false;
        bool held = false;
    };

    void gather(World& world, float screenHeight);
    void gatherTree(SceneObject& object, float screenHeight);
    void interact();
    void draw(ImDrawList& list, ImFont* font) const;
    void drawElement(ImDrawList& list, ImFont* font, const Element& e) const;
    void drawWorldTexts(World& world, const ViewCamera& view, ImDrawList& list, ImFont* font) const;

    std::vector<Element> elements_;
    std::vector<ImVec4> claimed_;  // min x, min y, max x, max y
};

}  // namespace ch
