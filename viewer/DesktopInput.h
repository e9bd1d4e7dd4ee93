#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <set>

#include "platform/input/TouchInput.h"
#include "viewer/InputAction.h"

namespace ch {

/// The touch kit's input from the keyboard, the mouse and game controllers, after `KeyTable`.
///
/// A press that is released again before the frame starts still counts as held for that frame, so no
/// press is lost between two frames. The pointer is the mouse (bottom-left origin), held with the left
/// button. A mouse press that the UI claims (it lands on a button or a slider) belongs to the UI until
/// it is released: the game sees neither the mouse button nor the pointer held. Losing the window's
/// focus releases everything.
class DesktopInput final : public InputSource {
  public:
    /// Whether the UI takes a mouse press at this window point (pixels from the top-left).
    using UiClaim = std::function<bool(float x, float y)>;

    void handleEvent(const SDL_Event& event);
    void setUiClaim(UiClaim claim) { uiClaim_ = std::move(claim); }
    /// Window height in pixels, for the pointer's bottom-left origin.
    void setWindowHeight(int height) { windowHeight_ = height; }
    void releaseAll();

    void fill(InputFrame& frame, World& world) override;

  private:
    struct Control {
        const InputAction* action = nullptr;
        bool held = false;
        bool pressed = false;  // since the last frame
    };
    enum class Device { Key, Mouse, Pad };

    void press(Device device, int code, const InputAction* action, bool down);
    void mouseButton(const SDL_MouseButtonEvent& event, bool down);
    void padAxis(const SDL_ControllerAxisEvent& event);
    void pointerAt(int x, int y);
    Vector2 stick(InputFrame& frame) const;

    std::map<std::pair<Device, int>, Control> controls_;
    std::set<int> uiMouseButtons_;  // pressed on the UI, not yet released
    UiClaim uiClaim_;
    int windowHeight_ = 0;
    Vector2 pointer_;
    Vector2 mouseMotion_;  // pixels since the last frame, y up
    Vector2 leftStick_, rightStick_;
};

}  // namespace ch
