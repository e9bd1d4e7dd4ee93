#pragma once

#include <SDL.h>

#include <string>

struct ImFont;

namespace ch {

/// Dear ImGui for the viewer: its context, its OpenGL 3 renderer (the back end Debian ships) and the
/// mouse fed from SDL events. The mouse is taken from the events themselves, never polled, so a
/// press that comes and goes between two frames still reaches the UI (held for one frame), and
/// events a test pushes behave exactly like a person's.
class UiLayer {
  public:
    UiLayer() = default;
    ~UiLayer();
    UiLayer(const UiLayer&) = delete;
    UiLayer& operator=(const UiLayer&) = delete;

    /// Needs a current GL 3.3 context.
    bool open(std::string& error);
    void handleEvent(const SDL_Event& event);
    /// Starts a UI frame for a screen of this many pixels.
    void beginFrame(int width, int height, float dt);
    /// Draws the frame's UI into the bound framebuffer.
    void endFrame();
    /// The font UI texts are drawn with (scaled to their size).
    ImFont* font() const { return font_; }

  private:
    static constexpr int kButtons = 3;
    bool open_ = false;
    bool held_[kButtons] = {};
    bool latched_[kButtons] = {};  // pressed since the last frame
    float mouseX_ = -1e9f, mouseY_ = -1e9f;
    float wheel_ = 0.0f;
    ImFont* font_ = nullptr;
};

}  // namespace ch
