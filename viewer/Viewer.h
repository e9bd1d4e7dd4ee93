#pragma once

#include <memory>
#include <string>

#include "viewer/Image.h"

namespace ch {

class DesktopInput;
class World;

/// The desktop window onto a world: SDL2 for the window, the input and game controllers, OpenGL 3.3
/// for the scene, Dear ImGui for the UI. Each frame takes the window's events, runs the world's frame
/// and draws what the frame left in the presentation state. The world's screen size follows the
/// window, so cameras and canvases lay out for it.
class Viewer {
  public:
    struct Settings {
        int width = 1280;
        int height = 720;
        /// A hidden window still draws: screenshots need no visible window.
        bool hidden = false;
        bool vsync = true;
    };

    Viewer();
    ~Viewer();
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;

    /// False, with the reason in `error`, when there is no display or no OpenGL 3.3.
    bool open(const Settings& settings, std::string& error);
    /// The keyboard, mouse and controllers as the touch kit's input source.
    std::shared_ptr<DesktopInput> input() const;
    /// One frame of `dt` seconds; false (and no frame run) once the window was closed.
    bool frame(World& world, float dt);
    /// The last frame drawn, rows from the top.
    Image capture() const;

  private:
    struct State;
    bool pollEvents();
    void draw(World& world, int width, int height, float dt);

    std::unique_ptr<State> s_;
    std::shared_ptr<DesktopInput> input_;
};

}  // namespace ch
